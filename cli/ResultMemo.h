// The output texts of recent lines, kept by the line's text, for a runner whose output
// depends on the line alone (LineRunner::dependsOnLineAlone): a line seen before is
// answered with the text it gave then. A level meter writes its levels with one decimal,
// so a long log holds at most a few thousand distinct lines, each repeated many times.
//
// One table of fixed size: each line has two slots its hash picks, and a newer line
// displaces the older of the two. Lines and texts too long for a slot are not kept, nor
// lines of a length that seldom repeats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace vibroconv {

class ResultMemo
{
public:
    static constexpr std::size_t maxKey = 30;
    static constexpr std::size_t maxText = 32;

    ResultMemo() : slots_(std::make_unique<Slot[]>(slotCount)) {}

    // The text kept for `key`; false when none is, or when the memo rests for lines of
    // its length.
    bool find(std::string_view key, std::string_view& text)
    {
        if (key.empty() || key.size() > maxKey)
            return false;
        Trial& trial = trials_[key.size()];
        if (trial.resting > 0) {
            --trial.resting;
            return false;
        }
        if (++trial.looked == trialLines) {
            // Looking up costs a line that is not found a fetch from memory, and keeping it
            // displaces a line that may come again; where few lines of a length repeat,
            // the memo rests for that length, and tries again after a while.
            if (trial.found < trialLines / 8)
                trial.resting = restLines;
            trial.looked = trial.found = 0;
        }
        const Slot* pair = &slots_[pairOf(key)];
        for (int i = 0; i < 2; ++i) {
            const Slot& slot = pair[i];
            if (slot.keyLength == key.size() &&
                std::memcmp(slot.key, key.data(), key.size()) == 0) {
                text = std::string_view(slot.text, slot.textLength);
                ++trial.found;
                return true;
            }
        }
        return false;
    }

    void keep(std::string_view key, std::string_view text)
    {
        if (key.empty() || key.size() > maxKey || text.size() > maxText ||
            trials_[key.size()].resting > 0)
            return;
        // The newer line goes first; the one it displaces moves to second place, and the
        // second place's line is dropped.
        Slot* pair = &slots_[pairOf(key)];
        pair[1] = pair[0];
        Slot& slot = pair[0];
        slot.keyLength = static_cast<std::uint8_t>(key.size());
        slot.textLength = static_cast<std::uint8_t>(text.size());
        std::memcpy(slot.key, key.data(), key.size());
        std::memcpy(slot.text, text.data(), text.size());
    }

private:
    static constexpr int slotBits = 12;
    static constexpr std::size_t slotCount = std::size_t{1} << slotBits; // 256 KiB

    struct Slot
    {
        std::uint8_t keyLength = 0; // 0: empty
        std::uint8_t textLength = 0;
        char key[maxKey];
        char text[maxText];
    };

    // The first of the two slots of `key`.
    static std::size_t pairOf(std::string_view key)
    {
        std::uint64_t h = key.size();
        for (std::size_t i = 0; i < key.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, key.data() + i, key.size() - i < 8 ? key.size() - i : 8);
            h = (h ^ word) * 0x9E3779B97F4A7C15u;
            h ^= h >> 29;
        }
        return static_cast<std::size_t>(h >> (64 - slotBits)) & ~std::size_t{1};
    }

    // Lines are looked up in trials of `trialLines` of one length; a trial that finds
    // fewer than one in eight is followed by `restLines` lines of that length not looked
    // up. Lines of one length tend to repeat alike: a level meter's levels with one decimal
    // come again and again, longer ones with more decimals hardly ever. A trial of new
    // lines costs about a quarter of a conversion a line (a fetch, and the line kept), so
    // that lines that do not repeat pay for trials less than 1 % of their time.
    static constexpr std::uint32_t trialLines = 4096;
    static constexpr std::uint32_t restLines = 63 * trialLines;

    struct Trial
    {
        std::uint32_t looked = 0;
        std::uint32_t found = 0;
        std::uint32_t resting = 0;
    };

    std::unique_ptr<Slot[]> slots_;
    Trial trials_[maxKey + 1]; // by the length of the line
};

} // namespace vibroconv
