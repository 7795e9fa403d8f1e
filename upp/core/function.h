// Upp::Function and Upp::callback: actions that controls run.
// A Function is a value that owns its callable, so whoever holds it (a button) holds the only
// reference; callback() binds an object's address and one of its member functions, and owns
// neither the object nor anything else.
#pragma once

#include <functional>

namespace Upp {

template <class Signature>
using Function = std::function<Signature>;

template <class Object, class Member>
Function<void()> callback(Object* object, void (Member::*method)())
{
    return [object, method] { (object->*method)(); };
}

} // namespace Upp
