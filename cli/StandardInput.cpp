#include "cli/StandardInput.h"

#include "cli/HelperThread.h"
#include "cli/Host.h"
#include "cli/InputBlocks.h"
#include "cli/Lane.h"
#include "cli/LineScan.h"
#include "cli/Output.h"

#include <cstring>
#include <string>
#include <string_view>

namespace vibroconv {

namespace {

// The second lane's part of a block: it counts the lines of the first part itself, so that
// the first lane starts at once.
struct SecondPart
{
    Lane* lane;
    const char* blockBegin;
    const char* begin;
    const char* end;
    unsigned long long firstNumber; // of the block's first line
    bool ok;

    static void run(void* data)
    {
        auto& part = *static_cast<SecondPart*>(data);
        part.ok =
            part.lane->run(part.begin, part.end,
                           part.firstNumber + countNewlines(part.blockBegin, part.begin), false);
    }
};

} // namespace

// Lines are streamed in blocks (InputBlocks.h): a block ends where the next line would
// have to be waited for (so a person typing sees each result at once), or when it is large.
// A large block is split at the line nearest its middle, and both parts are run at the same
// time, when the process may use two processors, each in its own lane with its own runner;
// each lane finds the lines of its part itself. The outputs are written in the order of the
// lines. The lanes' buffers keep their room from block to block, so memory stays flat.
int runStandardInput(const std::function<std::unique_ptr<LineRunner>()>& makeRunner)
{
    // A block of fewer bytes is not worth a hand-over to the second lane.
    constexpr std::size_t splitFrom = 8 << 10;
    // A second lane only helps when the process may run on a second processor.
    const bool twoLanes = allowedProcessors() > 1;
    Lane first(makeRunner());
    Lane second(makeRunner());
    HelperThread helper;
    InputBlocks input;
    unsigned long long done = 0;
    bool allOk = true;
    bool atStart = true;
    std::string_view block;
    while (input.next(block)) {
        const char* const begin = block.data();
        const char* const end = begin + block.size();
        const char* const middle =
            twoLanes && block.size() >= splitFrom ? findNewline(begin + block.size() / 2) + 1 : end;
        for (Lane* lane : {&first, &second})
            lane->out.clear(), lane->err.clear();
        SecondPart part{&second, begin, middle, end, done + 1, true};
        if (middle != end)
            helper.start(&SecondPart::run, &part);
        allOk = first.run(begin, middle, done + 1, atStart) && allOk;
        done += first.lines();
        if (middle != end) {
            helper.finish();
            allOk = part.ok && allOk;
            done += second.lines();
        }
        atStart = false;
        writeOut(first.out);
        writeOut(second.out);
        writeErr(first.err);
        writeErr(second.err);
    }
    if (input.error() != 0) {
        writeErr(std::string("vibroconv-cli: read error: ") + std::strerror(input.error()) + "\n");
        return 2;
    }
    return allOk ? 0 : 1;
}

} // namespace vibroconv
