// The table that turns the 32-bit reference a TData carries (the `intValue` of an array or
// a matrix record) back into the object it names. A reference is never reused while the
// program runs, so a record that outlives its object, or an integer that never named one,
// finds nothing instead of a stranger.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace flowkit {

template <typename T> class HandleTable
{
public:
    // Registers `object` and returns its new reference (never 0).
    std::int32_t add(T* object)
    {
        do {
            next_ = next_ == INT32_MAX ? 1 : next_ + 1;
        } while (objects_.contains(next_));
        objects_.emplace(next_, object);
        return next_;
    }

    void remove(std::int32_t handle) { objects_.erase(handle); }

    // The object `handle` names, or nullptr.
    T* find(std::int32_t handle) const
    {
        const auto it = objects_.find(handle);
        return it == objects_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<std::int32_t, T*> objects_;
    std::int32_t next_ = 0;
};

// What arrays and matrices share: an object of type T that TData records name by a
// reference, registered in T's own table for as long as it lives. Not copyable: a copy
// would need a reference of its own, and records name the original.
template <typename T> class HandleOwner
{
public:
    HandleOwner(const HandleOwner&) = delete;
    HandleOwner& operator=(const HandleOwner&) = delete;

    // The reference a TData carries for this object.
    std::int32_t handle() const { return handle_; }
    // The living object a reference names, or nullptr.
    static const T* find(std::int32_t handle)
    {
        return static_cast<const T*>(table().find(handle));
    }

protected:
    // The table keeps the base: the object is only turned into a T once it is whole.
    HandleOwner() : handle_(table().add(this)) {}
    ~HandleOwner() { table().remove(handle_); }

private:
    static HandleTable<const HandleOwner>& table()
    {
        static HandleTable<const HandleOwner> objects;
        return objects;
    }

    std::int32_t handle_;
};

} // namespace flowkit
