// Writes the constants of the hand-rank table and of the fast evaluator into
// a directory:
//   RankKeys.inc, HandValues.inc  every multiset of seven ranks with no rank
//       more than four times, in descending order of rank key, with the value
//       of its best hand when suits are ignored
//   SlotDisplacements.inc, StrengthBySlot.inc, FlushStrengths.inc,
//   HandValueOfStrength.inc  the fast evaluator's tables, derived from those
//       columns and the flush rule (evaluation/HandStrength.h)
//
// Usage: GenerateRankTable <directory>

#include <cstdio>
#include <string>
#include <vector>

#include "HandRules.h"
#include "StrengthTables.h"

namespace {

template <typename Number>
bool WriteColumn(const std::string& path, const std::vector<Number>& numbers, const char* suffix)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        std::perror(path.c_str());
        return false;
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        std::fprintf(file, "%lld%s,%c", static_cast<long long>(numbers[i]), suffix, i % 8 == 7 ? '\n' : ' ');
    }
    std::fputc('\n', file);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    const std::string directory = std::string(argv[1]) + "/";
    const std::vector<hand_rules::Ranks> multisets = hand_rules::SevenRankMultisets();
    std::vector<long long> keys, values;
    for (const hand_rules::Ranks& ranks : multisets) {
        keys.push_back(hand_rules::RankKey(ranks));
        values.push_back(hand_rules::SevenRankValue(ranks));
    }
    const std::optional<StrengthTables> tables = BuildStrengthTables(multisets, values);
    if (!tables) {
        std::fprintf(stderr, "%s: the rank sums find no distinct slots; choose another spread\n", argv[0]);
        return 1;
    }
    const bool written = WriteColumn(directory + "RankKeys.inc", keys, ".0") &&
                         WriteColumn(directory + "HandValues.inc", values, ".0") &&
                         WriteColumn(directory + "SlotDisplacements.inc", tables->slotDisplacements, "") &&
                         WriteColumn(directory + "StrengthBySlot.inc", tables->strengthBySlot, "") &&
                         WriteColumn(directory + "FlushStrengths.inc", tables->flushStrengths, "") &&
                         WriteColumn(directory + "HandValueOfStrength.inc", tables->handValueOfStrength, "");
    return written ? 0 : 1;
}
