// Where the formula engine takes its numbered arguments from. The formula component
// answers through its data inputs; a caller without links answers from its own values.
#pragma once

#include "core/TData.h"

#include <cstddef>

namespace flowkit {

class ArgumentSource
{
public:
    // Argument `index` + 1 in its plain form ('%N'): the value pulled from its data input.
    // Called at most once per argument and evaluation, when the evaluation first meets it.
    // An empty record with the text "MathEval Exception" passes on the error code held in
    // its intValue.
    virtual TData pull(std::size_t index) = 0;

    // A shortcut for a source whose argument is a real: true and the real in `value`,
    // meaning exactly what a pull answering a kindReal record with that real means. False
    // (the default) to be asked through pull.
    virtual bool pullReal(std::size_t index, double& value)
    {
        (void)index;
        (void)value;
        return false;
    }

    // The indexed and parameter forms ('%N[i]', '%N(x)'): the provider of argument
    // `index` + 1 answers in `d`, which is empty when a reference is asked for and holds the
    // parameter otherwise. Without a provider `d` becomes kindUnanswered. Called at every
    // occurrence.
    virtual void ask(std::size_t index, TData& d) = 0;

protected:
    ~ArgumentSource() = default;
};

} // namespace flowkit
