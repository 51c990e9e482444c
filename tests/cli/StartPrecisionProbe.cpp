// Prints the control word the main thread starts with, and the one a std::thread starts
// with after the main thread has set 64-bit precision (as the programs do at their start),
// in hexadecimal. Linked with StartAt53Bits.cpp it shows that the test copies of the
// programs start at 53-bit precision, each of their threads too: "27f 27f".
#include "core/ExactPrecision.h"

#include <cstdio>
#include <thread>

int main()
{
    const unsigned mainWord = flowkit::ExactPrecision::read();
    flowkit::ExactPrecision::write(flowkit::ExactPrecision::controlWord);
    unsigned threadWord = 0;
    std::thread thread([&] { threadWord = flowkit::ExactPrecision::read(); });
    thread.join();
    std::printf("%x %x\n", mainWord, threadWord);
}
