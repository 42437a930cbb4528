// Anything that a weak Ref can point to, and that routines, callbacks and tweens can belong to.
#pragma once

#include <memory>

namespace engine {

class Object {
public:
    Object() : m_token(std::make_shared<Object*>(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *m_token = nullptr; }

    /// Shared with every Ref to this object; it reads null once the object is gone.
    const std::shared_ptr<Object*>& LifeToken() const { return m_token; }

private:
    std::shared_ptr<Object*> m_token;
};

/// A weak reference. Handlers often destroy rows, panels and scenes that something else still
/// points to, so whatever may outlive an object holds it by Ref and finds null, not a dangling pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_token(object ? object->LifeToken() : nullptr), m_object(object) {}  // NOLINT: implicit by design
    Ref(T& object) : Ref(&object) {}                                                       // NOLINT

    T* get() const { return m_token && *m_token ? m_object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    void reset() { *this = Ref(); }

private:
    std::shared_ptr<Object*> m_token;
    T* m_object = nullptr;
};

}  // namespace engine
