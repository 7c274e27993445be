#pragma once
// A static control: centred text, or with SS_BITMAP a picture that sets the
// control's size. A picture set with STM_SETIMAGE is borrowed; the one the
// template names is loaded and owned by the control.

#include "winlayer/core/Window.h"

namespace winlayer {

class StaticControl final : public Window {
public:
    StaticControl(int id, std::uint32_t style, std::uint32_t exStyle, const PixelRect& rect, std::string text,
                  int pictureResource);
    ~StaticControl() override;

    bool IsPicture() const { return (Style() & 0x1Fu) == SS_BITMAP; }
    HBITMAP Picture() const { return m_picture; }

    LRESULT DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool TakesClicks() const override { return Style() & SS_NOTIFY; }
    bool PaintsWholeClientArea() const override { return true; }  // the face, under any text or picture

protected:
    void PaintDefault(Painter& painter) override;

private:
    HBITMAP SetPicture(HBITMAP picture);

    HBITMAP m_picture = nullptr;
    HBITMAP m_ownPicture = nullptr;
};

}  // namespace winlayer
