// Linked into test copies of programs: the process starts at 53-bit precision, and every
// thread it starts begins at 53-bit precision too, whatever its creator's control word, as
// threads start on Windows. A program that holds the control word its digits need prints
// the same bytes with this as without.
#include "core/ExactPrecision.h"

#include <dlfcn.h>
#include <pthread.h>

namespace {

constexpr std::uint16_t doublePrecision = 0x027F; // 53 bits, nearest, all masked

// Before anything of the program runs, its static initialisers included.
[[gnu::constructor(101)]] void startMainThreadAt53Bits()
{
    flowkit::ExactPrecision::write(doublePrecision);
}

struct Start
{
    void* (*routine)(void*);
    void* argument;
};

void* startAt53Bits(void* p)
{
    const Start start = *static_cast<Start*>(p);
    delete static_cast<Start*>(p);
    flowkit::ExactPrecision::write(doublePrecision);
    return start.routine(start.argument);
}

} // namespace

// Takes the place of the C library's pthread_create, through which std::thread starts its
// threads; the C library's is called with a start that sets the word first.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*routine)(void*), void* argument) noexcept
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    auto* start = new Start{routine, argument};
    const int result = create(thread, attributes, startAt53Bits, start);
    if (result != 0)
        delete start;
    return result;
}
