#pragma once

// Base of a class that exists at most once at a time and is found by its type.
template <class T>
class SoleInstance {
public:
    // Null while there is none.
    static T* Instance() { return static_cast<T*>(instance_); }

    SoleInstance(const SoleInstance&) = delete;
    SoleInstance& operator=(const SoleInstance&) = delete;

protected:
    SoleInstance() { instance_ = this; }
    ~SoleInstance() {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline SoleInstance* instance_ = nullptr;
};
