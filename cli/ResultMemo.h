// The output lines of recent lines, kept by the line's text, for a runner whose output
// depends on the line alone (LineRunner::dependsOnLineAlone): a line seen before is
// answered with the output line it gave then. A level meter writes its levels with one
// decimal, so a long log holds at most a few thousand distinct lines, each repeated many
// times.
//
// One table of fixed size: each line has two slots its hash picks, and a newer line
// displaces the older of the two. Lines and output lines too long for a slot are not kept,
// nor lines of a length that seldom repeats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace vibroconv {

class ResultMemo
{
public:
    static constexpr std::size_t maxKey = 30;
    static constexpr std::size_t maxLine = 32; // an output line, its "\n" included

    ResultMemo() : slots_(std::make_unique<Slot[]>(slotCount)) {}

    // The output line kept for `key` (its text and "\n"); false when none is, or when the
    // memo rests for lines of its length.
    bool find(std::string_view key, std::string_view& line)
    {
        if (key.empty() || key.size() > maxKey)
            return false;
        Trial& trial = trials_[key.size()];
        if (trial.resting > 0) {
            --trial.resting;
            return false;
        }
        if (++trial.looked == trialLines) {
            // Where few lines of a length repeat, looking them up only costs: rest a while.
            if (trial.found < trialLines / 8)
                trial.resting = restLines;
            trial.looked = trial.found = 0;
        }
        const KeyWords words(key.data(), key.size());
        const Slot* pair = &slots_[words.pair()];
        for (int i = 0; i < 2; ++i) {
            const Slot& slot = pair[i];
            if (slot.keyLength == key.size() && words == KeyWords(slot.key, key.size())) {
                line = std::string_view(slot.line, slot.lineLength);
                ++trial.found;
                return true;
            }
        }
        return false;
    }

    // Appends `line`, as find gave it, to `out`: the slot's whole room copied and the rest
    // cut off again, as a copy of fixed size is far cheaper than one of a varying length.
    static void append(std::string& out, std::string_view line)
    {
        const std::size_t end = out.size() + line.size();
        out.append(line.data(), maxLine);
        out.resize(end);
    }

    // Keeps `line`, the output line of `key` with its "\n".
    void keep(std::string_view key, std::string_view line)
    {
        if (key.empty() || key.size() > maxKey || line.size() > maxLine ||
            trials_[key.size()].resting > 0)
            return;
        // The newer line goes first; the one it displaces moves to second place, and the
        // second place's line is dropped.
        Slot* pair = &slots_[KeyWords(key.data(), key.size()).pair()];
        pair[1] = pair[0];
        Slot& slot = pair[0];
        slot.keyLength = static_cast<std::uint8_t>(key.size());
        slot.lineLength = static_cast<std::uint8_t>(line.size());
        std::memcpy(slot.key, key.data(), key.size());
        std::memcpy(slot.line, line.data(), line.size());
    }

private:
    static constexpr int slotBits = 12;
    static constexpr std::size_t slotCount = std::size_t{1} << slotBits; // 256 KiB

    struct Slot
    {
        std::uint8_t keyLength = 0; // 0: empty
        std::uint8_t lineLength = 0;
        char key[maxKey];
        char line[maxLine];
    };

    // A key of 1 to maxKey bytes as words read from within it, overlapping where the key
    // is not a whole number of words long: two keys of one length are equal when their
    // words are. Loads of fixed size instead of a comparison or a copy of the key's own
    // length, each of which would be a call.
    class KeyWords
    {
    public:
        KeyWords(const char* p, std::size_t n)
        {
            if (n >= 16) {
                words_[0] = load<8>(p);
                words_[1] = load<8>(p + 8);
                words_[2] = load<8>(p + n - 16);
                words_[3] = load<8>(p + n - 8);
            } else if (n >= 8) {
                words_[0] = load<8>(p);
                words_[1] = load<8>(p + n - 8);
            } else if (n >= 4) {
                words_[0] = load<4>(p);
                words_[1] = load<4>(p + n - 4);
            } else {
                words_[0] = byte(p[0]) | byte(p[n / 2]) << 8 | byte(p[n - 1]) << 16;
            }
            words_[3] ^= n; // lines of different lengths apart in the table
        }

        bool operator==(const KeyWords& other) const
        {
            return ((words_[0] ^ other.words_[0]) | (words_[1] ^ other.words_[1]) |
                    (words_[2] ^ other.words_[2]) | (words_[3] ^ other.words_[3])) == 0;
        }

        // The first of the key's two slots.
        std::size_t pair() const
        {
            std::uint64_t h = 0;
            for (std::uint64_t word : words_) {
                h = (h ^ word) * 0x9E3779B97F4A7C15u;
                h ^= h >> 29;
            }
            return static_cast<std::size_t>(h >> (64 - slotBits)) & ~std::size_t{1};
        }

    private:
        template <std::size_t size> static std::uint64_t load(const char* p)
        {
            std::conditional_t<size == 8, std::uint64_t, std::uint32_t> word;
            std::memcpy(&word, p, size);
            return word;
        }
        static std::uint64_t byte(char c) { return static_cast<unsigned char>(c); }

        std::uint64_t words_[4] = {};
    };

    // Lines are looked up in trials of `trialLines` of one length; a trial that finds
    // fewer than one in eight is followed by `restLines` lines of that length not looked
    // up. Lines of one length tend to repeat alike: a level meter's levels with one decimal
    // come again and again, longer ones with more decimals hardly ever. The rest is long
    // beside the trial, so that lines that never repeat hardly pay for the trials.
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
