#pragma once

namespace testsupport {

// How every control of both windows reports a change, and so how every stand-in
// for them does: a new value is stored and the control's handler runs before
// the setter returns; setting the value it already holds runs nothing.
// Returns whether the value changed.
template <class T, class Handler>
bool changeValue(T& held, const T& value, Handler&& handler)
{
    if (held == value)
        return false;
    held = value;
    handler();
    return true;
}

} // namespace testsupport
