// A pointer that notices the death of its object. Handlers may delete the very window or item that was
// called, so code that goes on after such a call watches the object across it.
#pragma once

#include <memory>

// Base of the objects that a Watch can point to. A copy is a new object with a life of its own.
class Watchable {
protected:
    Watchable() = default;
    Watchable(const Watchable&) {}
    Watchable& operator=(const Watchable&) { return *this; }
    ~Watchable() = default;

private:
    template <class T>
    friend class Watch;

    std::weak_ptr<void> Life() const {
        if (!m_life) m_life = std::make_shared<char>();
        return m_life;
    }

    mutable std::shared_ptr<void> m_life;
};

// Borrows an object, and reads as null once the object is gone.
template <class T>
class Watch {
public:
    Watch() = default;
    Watch(T* object) : m_object(object) {
        if (object) m_life = static_cast<const Watchable*>(object)->Life();
    }

    T* Get() const { return m_life.expired() ? nullptr : m_object; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<void> m_life;
};
