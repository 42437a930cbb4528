// The base of the save service: it encodes records as save texts, writes them two frames after they
// are asked for, and backs them up. Writes of one service happen in the order they were started. When
// the game quits, every write and backup still waiting is finished at once, in start order.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine.h"
#include "foundation/singleton/singleton.h"

/// The parts that do not depend on the record type.
class PlayerPrfsCore {
public:
    /// Set when the text returned by the last read came from the compressed form.
    bool ifNeedSave = false;
    /// The attempt of the read under way: 0 plain, 1 compressed; back at 0 when a read returns.
    std::int32_t ifNeedCompress = 0;

    /// The save text of a JSON text, or "" (logged) when it cannot be encoded.
    std::string GetWriteDataFromJson(std::string_view json);
    /// The JSON inside a save text, or "" (logged) when it cannot be decoded.
    std::string GetReadData(std::string_view strTemp);

    /// Starts a write of the text that `build` makes one frame from now, stored the frame after; "" is
    /// logged and stores nothing. `owner` runs the routine.
    void DoSaveData(const engine::Object& owner, std::function<std::string()> build, std::string saveKey);
    /// Starts a backup: one frame from now the text under `saveKey` is read and decoded, and the frame
    /// after, when `parses` accepts its JSON, that stored text itself is copied to `backUpKey`.
    void DoBackUp(const engine::Object& owner, std::string backUpKey, std::string saveKey,
                  std::function<void(std::string_view json)> parses);

    /// Stores a text under a key.
    void SaveBackUpData(const std::string& saveData, const std::string& key);
    /// Copies a non-empty text of `backUpKey` to `saveKey`; false when there is none.
    bool ReadBackUpData(const std::string& backUpKey, const std::string& saveKey);

    /// Finishes every waiting write and backup now, in start order.
    void FinishPending();

private:
    struct Job;
    engine::Routine RunJob(std::shared_ptr<Job> job);
    void Advance(Job& job);
    void Forget(const Job& job);

    std::deque<std::shared_ptr<Job>> m_pending;
};

template <class T>
class PlayerPrfsBase : public SingletonMono<T>, public PlayerPrfsCore {
public:
    /// The save text of a record, or "" when encoding fails.
    template <class Record>
    std::string GetWriteData(const Record& data) {
        return GetWriteDataFromJson(ToSaveJson(data));
    }
    /// Writes the save text of `data` as it is one frame from now; the caller keeps `data` alive.
    template <class Record>
    void DoSaveData(const Record& data, std::string saveKey) {
        PlayerPrfsCore::DoSaveData(
            *this, [this, &data] { return GetWriteData(data); }, std::move(saveKey));
    }
    /// Backs up the text of `saveKey` when it reads as a Record.
    template <class Record>
    void DoBackUp(std::string backUpKey, std::string saveKey) {
        PlayerPrfsCore::DoBackUp(*this, std::move(backUpKey), std::move(saveKey), [](std::string_view json) {
            Record record;
            FromSaveJson(json, record);
        });
    }

protected:
    PlayerPrfsBase() {
        engine::Runtime::Current().onQuit.Add([this] { FinishPending(); }, this, "save");
    }
    ~PlayerPrfsBase() override {
        if (engine::Runtime::Exists()) engine::Runtime::Current().onQuit.Remove(this, "save");
    }
};
