#include "cli/LineReader.h"

#include "cli/Host.h"

#include <algorithm>
#include <cstring>

namespace vibroconv {

namespace {
constexpr std::size_t chunkSize = 1 << 16;
}

LineReader::LineReader(std::size_t maxLine) : maxLine_(maxLine)
{
    buffer_.resize(chunkSize);
}

bool LineReader::fill()
{
    if (eof_)
        return false;
    const long n = readInput(buffer_.data(), buffer_.size(), error_);
    if (n > 0) {
        start_ = 0;
        end_ = static_cast<std::size_t>(n);
        return true;
    }
    eof_ = true; // the end, or an input that cannot be read (see error)
    return false;
}

bool LineReader::ready() const
{
    // A whole line in the chunk; an unfinished one may have to be waited for.
    return eof_ || std::memchr(buffer_.data() + start_, '\n', end_ - start_) != nullptr ||
           inputWaiting();
}

bool LineReader::next(std::string_view& line, bool& tooLong)
{
    line_.clear();
    tooLong = false;
    bool any = false;
    for (;;) {
        if (start_ == end_ && !fill()) {
            if (!any)
                return false;
            break; // the last line had no "\n"
        }
        any = true;
        const char* begin = buffer_.data() + start_;
        const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', end_ - start_));
        const std::size_t take =
            newline ? static_cast<std::size_t>(newline - begin) : end_ - start_;
        // A line that lies whole in the chunk is handed out without a copy.
        if (newline && line_.empty() && !tooLong) {
            line = std::string_view(begin, take);
            start_ += take + 1;
            if (line.size() > maxLine_) {
                line = line.substr(0, maxLine_);
                tooLong = true;
            }
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            return true;
        }
        const std::size_t room = maxLine_ + 1 - std::min(line_.size(), maxLine_ + 1);
        line_.append(begin, std::min(take, room));
        if (line_.size() > maxLine_) {
            line_.resize(maxLine_);
            tooLong = true;
        }
        start_ += take;
        if (newline) {
            ++start_;
            break;
        }
    }
    line = line_;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return true;
}

} // namespace vibroconv
