// The two singleton bases. Each object belongs to the current runtime and lives as long as it, so a new
// runtime (a restart) starts with none.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/runtime.h"

/// A plain object made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return engine::Runtime::Current().Single<T>(); }

protected:
    Singleton() = default;
};

/// A persistent engine object, made on first use under the top layer (which outlives scenes) and named
/// after its class: T declares `static constexpr const char* kTypeName`. Routines that must survive
/// scene changes run on it. Only Instance records an instance; the base removes no second copy.
template <class T>
class SingletonMono : public engine::Node {
public:
    static T& Instance() {
        auto& slot = engine::Runtime::Current().Single<Slot>();
        if (!slot.object) {
            slot.object.reset(new T());
            slot.object->OnAwake();
        }
        return *slot.object;
    }
    static bool HasInstance() {
        return engine::Runtime::Exists() && engine::Runtime::Current().HasSingle<Slot>() &&
               engine::Runtime::Current().Single<Slot>().object != nullptr;
    }
    /// Destroys the stored instance; the next Instance makes a new one.
    static void DestroyInstance() {
        if (HasInstance()) engine::Runtime::Current().Single<Slot>().Reset();
    }

    // The engine's four moments; the base does nothing in them.
    virtual void OnAwake() {}
    void OnStart() override {}
    virtual void OnUpdate() {}
    virtual void BeforeOnDestroy() {}

protected:
    SingletonMono() : engine::Node(&engine::Runtime::Current().Top(), T::kTypeName) { WantUpdates(); }

private:
    void OnUpdate(double) final { OnUpdate(); }

    struct Slot {
        std::unique_ptr<T> object;
        void Reset() {
            if (object) object->BeforeOnDestroy();
            object.reset();
        }
        ~Slot() { Reset(); }
    };
};
