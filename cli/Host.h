// What differs between the systems vibroconv-cli runs on: how its arguments arrive, how
// its standard streams are read and written, and how many processors it may use. One
// implementation per system (posix/, windows/); the rest of the program asks none of
// these questions itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vibroconv {

// What the help adds on this system (the batch files of Windows); empty where nothing.
extern const char* const hostHelp;

// True where "/?" asks for help, as it does on Windows.
extern const bool slashQuestionIsHelp;

// The program's arguments as UTF-8 texts, argument 0 included. On Windows they are read
// as UTF-16 from the system, so that any character typed arrives as itself.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Makes the standard streams carry bytes as they are: no end-of-file character and no
// line-end translation on input.
void prepareStandardStreams();

// The number of processors this process may run on (1 when that cannot be told).
int allowedProcessors();

// Reads at most `size` bytes of standard input into `buffer`, waiting for them when none
// has arrived yet: the number read, 0 at the end of input, or -1 with `error` set to an
// errno value when the input cannot be read.
long readInput(char* buffer, std::size_t size, int& error);

// True when standard input has data that can be read without waiting (a file always has).
bool inputWaiting();

// Writes all of `text` to standard output (stream 1) or standard error (stream 2), in the
// system's form for text: a console is written as characters, and on Windows a line ends
// in "\r\n". 0, or an errno value when the write failed; a reader that has gone is
// `readerGone`.
int writeStream(int stream, std::string_view text);
constexpr int readerGone = -1;

// Ends the program because the reader of standard output has gone: quietly, as the
// common tools of the system end then.
[[noreturn]] void endForGoneReader();

} // namespace vibroconv
