#include "cli/StandardInput.h"

#include "cli/Host.h"
#include "cli/LineReader.h"
#include "cli/Output.h"
#include "cli/ResultMemo.h"
#include "core/ExactPrecision.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vibroconv {

namespace {

// A batch of lines read from standard input, kept in one buffer.
struct Batch
{
    std::string text;
    std::vector<std::size_t> ends; // end of each line in `text`
    std::vector<bool> tooLong;

    void clear()
    {
        text.clear();
        ends.clear();
        tooLong.clear();
    }
    std::string_view line(std::size_t i) const
    {
        const std::size_t begin = i == 0 ? 0 : ends[i - 1];
        return std::string_view(text).substr(begin, ends[i] - begin);
    }
};

// One lane: a runner, the output and messages of its part of a batch, and, for a runner
// whose output depends on the line alone, the texts of lines that gave a result.
// Each lane on cache lines of its own: the two threads write their lane on every line.
struct alignas(64) Lane
{
    explicit Lane(std::unique_ptr<LineRunner> r) : runner(std::move(r))
    {
        if (runner->dependsOnLineAlone())
            memo.emplace();
    }

    // Runs lines [from, to) of the batch; true when each gave a result. A line the memo
    // holds is answered with the text it gave before; the text of a line that gives a
    // result is kept.
    bool run(const Batch& batch, std::size_t from, std::size_t to, unsigned long long firstNumber)
    {
        bool allOk = true;
        for (std::size_t i = from; i < to; ++i) {
            const std::string_view line = batch.line(i);
            std::string_view known;
            if (memo && !batch.tooLong[i] && memo->find(line, known)) {
                out += known;
                out.push_back('\n');
                continue;
            }
            const std::size_t start = out.size();
            const bool ok = runner->run(line, batch.tooLong[i], firstNumber + i, out, err);
            if (ok && memo) // its output line: the text and "\n"
                memo->keep(line, std::string_view(out).substr(start, out.size() - start - 1));
            allOk = ok && allOk;
        }
        return allOk;
    }

    std::unique_ptr<LineRunner> runner;
    std::optional<ResultMemo> memo;
    std::string out, err;
    bool ok = true;
};

// A UTF-8 byte-order mark, as editors on Windows put at the start of a text file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

} // namespace

// Lines are streamed in batches: a batch ends when the next line would have to be waited
// for (so a person typing sees each result at once) or when it is large. A large batch is
// split in two halves run at the same time (when the process may use two processors), each
// in its own lane with its own runner; the outputs are written in the order of the lines.
// The lanes' buffers keep their room from batch to batch, so memory stays flat.
int runStandardInput(const std::function<std::unique_ptr<LineRunner>()>& makeRunner)
{
    constexpr std::size_t batchLines = 1 << 16;
    constexpr std::size_t batchBytes = 4 << 20;
    constexpr std::size_t splitFrom = 512;
    // A second lane only helps when the process may run on a second processor.
    const bool twoLanes = allowedProcessors() > 1;
    const auto first = std::make_unique<Lane>(makeRunner());
    const auto second = std::make_unique<Lane>(makeRunner());
    LineReader reader;
    Batch batch;
    unsigned long long done = 0;
    bool allOk = true;
    std::string_view line;
    bool tooLong = false;
    bool more = true;
    bool atStart = true;
    while (more) {
        batch.clear();
        while (batch.ends.size() < batchLines && batch.text.size() < batchBytes) {
            more = reader.next(line, tooLong);
            if (!more)
                break;
            if (atStart && line.starts_with(byteOrderMark))
                line.remove_prefix(byteOrderMark.size());
            atStart = false;
            batch.text += line;
            batch.ends.push_back(batch.text.size());
            batch.tooLong.push_back(tooLong);
            if (!reader.ready())
                break;
        }
        const std::size_t n = batch.ends.size();
        const std::size_t half = n < splitFrom || !twoLanes ? n : n / 2;
        for (Lane* lane : {first.get(), second.get()})
            lane->out.clear(), lane->err.clear();
        std::thread worker;
        if (half < n) {
            worker = std::thread([&] {
                // A new thread's control word is the system's choice (on Windows 53-bit
                // precision), not necessarily its creator's.
                const flowkit::ExactPrecision pinned;
                second->ok = second->run(batch, half, n, done + 1);
            });
        }
        first->ok = first->run(batch, 0, half, done + 1);
        if (worker.joinable()) {
            worker.join();
            allOk = second->ok && allOk;
        }
        allOk = first->ok && allOk;
        done += n;
        writeOut(first->out);
        writeOut(second->out);
        writeErr(first->err);
        writeErr(second->err);
    }
    if (reader.error() != 0) {
        writeErr(std::string("vibroconv-cli: read error: ") + std::strerror(reader.error()) + "\n");
        return 2;
    }
    return allOk ? 0 : 1;
}

} // namespace vibroconv
