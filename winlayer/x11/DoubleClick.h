#pragma once
// X reports presses only; a double click is the second of two presses of the
// same window close in time and place, as the desktop counts them.

namespace winlayer::x11 {

class DoubleClickDetector {
public:
    static constexpr unsigned long kMaxIntervalMs = 500;
    static constexpr int kMaxDistance = 2;  // pixels either way

    // Whether this press (server time in milliseconds, which wraps) completes
    // a double click. The press after a double click starts afresh.
    bool IsSecondPress(unsigned long window, unsigned long timeMs, int x, int y);

private:
    bool m_havePress = false;
    unsigned long m_window = 0;
    unsigned long m_time = 0;
    int m_x = 0, m_y = 0;
};

}  // namespace winlayer::x11
