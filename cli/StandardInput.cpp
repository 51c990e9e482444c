#include "cli/StandardInput.h"

#include "cli/HelperThread.h"
#include "cli/Host.h"
#include "cli/InputBlocks.h"
#include "cli/Lane.h"
#include "cli/LineScan.h"
#include "cli/Output.h"

#include <array>
#include <atomic>
#include <cstring>
#include <string>
#include <string_view>

namespace vibroconv {

namespace {

// A part of a block, its lines' output and messages once a lane has run it.
struct alignas(64) Piece
{
    const char* begin = nullptr;
    const char* end = nullptr;
    unsigned long long firstNumber = 0;
    bool ok = true;
    std::atomic<bool> done{false}; // its lines have run: out, err and ok are final
    std::string out, err;
};

// A large block in pieces that the two lanes take one at a time, each the next piece left
// when it has finished its last: a lane on a slower or busier processor takes fewer, and
// both end at about the same time. Each piece is a fixed share of what the pieces before it
// left, so the pieces get smaller towards the end of the block: the lane that ends first
// waits for at most the last, small piece of the other.
class SharedBlock
{
public:
    static constexpr std::size_t pieceCount = 24;

    // Cuts [begin, end) into pieces at line ends, the first line numbered `firstNumber`;
    // the number of lines.
    unsigned long long cut(const char* begin, const char* end, unsigned long long firstNumber,
                           bool atStart)
    {
        atStart_ = atStart;
        next_.store(0, std::memory_order_relaxed);
        written_ = 0;
        const std::size_t size = static_cast<std::size_t>(end - begin);
        const char* from = begin;
        unsigned long long number = firstNumber;
        for (std::size_t i = 0; i < pieceCount; ++i) {
            // The piece ends after the line its share of the bytes ends in (an empty piece
            // where a long line has taken its share already).
            const char* to = end;
            if (i + 1 < pieceCount) {
                const char* const share =
                    begin + static_cast<unsigned long long>(size) * pieceEnds[i] / pieceScale;
                to = share <= from ? from : findNewline(share - 1) + 1;
            }
            Piece& piece = pieces_[i];
            piece.begin = from;
            piece.end = to;
            piece.firstNumber = number;
            piece.done.store(false, std::memory_order_relaxed);
            number += countNewlines(from, to);
            from = to;
        }
        return number - firstNumber;
    }

    // Runs pieces in `lane` until none is left. The `writer` lane writes the output of the
    // pieces done so far, in their order, after each piece it runs: the writing then
    // overlaps the other lane's pieces, which takes more of them meanwhile, instead of
    // following the whole block.
    void take(Lane& lane, bool writer)
    {
        for (std::size_t i; (i = next_.fetch_add(1, std::memory_order_relaxed)) < pieceCount;) {
            Piece& piece = pieces_[i];
            // The lane writes into the piece's own room, which keeps the size of the piece's
            // share from block to block (pieces differ in size: were rooms passed on from
            // piece to piece, each would grow to the largest).
            lane.out.swap(piece.out);
            lane.err.swap(piece.err);
            lane.out.clear();
            lane.err.clear();
            piece.ok = lane.run(piece.begin, piece.end, piece.firstNumber, atStart_ && i == 0);
            lane.out.swap(piece.out);
            lane.err.swap(piece.err);
            piece.done.store(true, std::memory_order_release);
            if (writer)
                writeDone();
        }
    }

    // Writes the output of the pieces not yet written that are done, up to the first that
    // is not; once both lanes have finished, the rest of the block.
    void writeDone()
    {
        for (; written_ < pieceCount && pieces_[written_].done.load(std::memory_order_acquire);
             ++written_)
            writeOut(pieces_[written_].out);
    }

    const std::array<Piece, pieceCount>& pieces() const { return pieces_; }

private:
    // Where each piece ends, in 1/pieceScale of the block: every piece takes a fifth of what
    // is left, the last what the others left (about 0.6 % of the block).
    static constexpr unsigned long long pieceScale = 1ull << 20;
    static constexpr std::array<unsigned long long, pieceCount> pieceEnds = [] {
        std::array<unsigned long long, pieceCount> ends{};
        unsigned long long left = pieceScale;
        for (std::size_t i = 0; i < pieceCount; ++i) {
            left -= left / 5;
            ends[i] = pieceScale - left;
        }
        ends[pieceCount - 1] = pieceScale;
        return ends;
    }();

    std::array<Piece, pieceCount> pieces_;
    std::atomic<std::size_t> next_{0};
    std::size_t written_ = 0; // the pieces whose output is written (by the writing lane only)
    bool atStart_ = false;
};

// The second lane's task: pieces of the shared block.
struct SecondLaneTask
{
    SharedBlock* block;
    Lane* lane;

    static void run(void* data)
    {
        const auto& task = *static_cast<SecondLaneTask*>(data);
        task.block->take(*task.lane, false);
    }
};

} // namespace

// Lines are streamed in blocks (InputBlocks.h): a block ends where the next line would
// have to be waited for (so a person typing sees each result at once), or when it is large.
// When the process may use two processors, a large block is cut into pieces at line ends,
// and two lanes, each with its own runner, run the pieces at the same time, each taking the
// next piece left. The outputs are written in the order of the lines, each piece's as soon
// as it and the pieces before it are done; a block's messages follow its output. The
// buffers keep their room from block to block, so memory stays flat.
int runStandardInput(const std::function<std::unique_ptr<LineRunner>()>& makeRunner)
{
    // A block of fewer bytes is not worth a hand-over to the second lane.
    constexpr std::size_t splitFrom = 8 << 10;
    // A second lane only helps when the process may run on a second processor.
    const bool twoLanes = allowedProcessors() > 1;
    Lane first(makeRunner());
    Lane second(makeRunner());
    HelperThread helper;
    SharedBlock shared;
    InputBlocks input;
    unsigned long long done = 0;
    bool allOk = true;
    bool atStart = true;
    std::string_view block;
    while (input.next(block)) {
        const char* const begin = block.data();
        const char* const end = begin + block.size();
        first.setFromUtf16(input.fromUtf16());
        second.setFromUtf16(input.fromUtf16());
        if (!twoLanes || block.size() < splitFrom) {
            first.out.clear();
            first.err.clear();
            allOk = first.run(begin, end, done + 1, atStart) && allOk;
            done += first.lines();
            writeOut(first.out);
            writeErr(first.err);
        } else {
            const unsigned long long lines = shared.cut(begin, end, done + 1, atStart);
            SecondLaneTask task{&shared, &second};
            helper.start(&SecondLaneTask::run, &task);
            shared.take(first, true);
            helper.finish();
            shared.writeDone();
            for (const Piece& piece : shared.pieces())
                allOk = piece.ok && allOk;
            for (const Piece& piece : shared.pieces())
                writeErr(piece.err);
            done += lines;
        }
        atStart = false;
    }
    if (input.error() != 0) {
        writeErr(std::string("vibroconv-cli: read error: ") + std::strerror(input.error()) + "\n");
        return 2;
    }
    return allOk ? 0 : 1;
}

} // namespace vibroconv
