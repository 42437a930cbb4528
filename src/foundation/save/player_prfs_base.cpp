/*
 * Turns JSON into save texts and back, and runs writes and backups as two-step jobs on the
 * preference store. DoSaveData and DoBackUp queue a job in m_pending and start a routine that
 * calls Advance once a frame; Advance runs the next step and drops the job after its last one.
 * FinishPending drives the same Advance without waiting for frames. An empty string stands for a
 * failed encode or decode, and such a result is not stored by a job.
 */
#include "foundation/save/player_prfs_base.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/ports/store_keeping.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/save/save_text.h"

namespace {
engine::PreferenceStore& Store() { return *engine::Runtime::Current().GetPorts().prefs; }
}  // namespace

/// One waiting write or backup. Each has two steps, one frame apart; quitting runs what is left at once.
struct PlayerPrfsCore::Job {
    enum class Kind { Save, BackUp };
    Kind kind;
    std::string key;        // the key written: the save key, or the backup key
    std::string sourceKey;  // a backup's source
    std::function<std::string()> build;
    std::function<void(std::string_view)> parses;
    // Steps begun so far, whoever ran them: if the routine has run one, a quit finds 1 here and
    // runs only the second.
    int stepsDone = 0;
    std::string text;     // the built save text, or the stored text being backed up
    std::string decoded;  // a backup's decoded JSON
    bool finished = false;
};

std::string PlayerPrfsCore::GetWriteDataFromJson(std::string_view json) {
    try {
        return SaveText::Encode(engine::TrimView(json));
    } catch (const std::exception& error) {
        engine::Log().error("写入出错：{}", error.what());
        return {};
    }
}

std::string PlayerPrfsCore::GetReadData(std::string_view strTemp) {
    ifNeedSave = false;
    ifNeedCompress = 0;
    std::string error;
    const auto decoded = SaveText::Decode(strTemp, &error);
    ifNeedCompress = 0;
    if (!decoded) {
        engine::Log().error("数据读取错误： {}", error);
        return {};
    }
    // True only after a successful read of compressed text. Each read resets it, a backup's
    // included, so use it before the next one.
    ifNeedSave = decoded->fromCompressed;
    return decoded->json;
}

void PlayerPrfsCore::DoSaveData(const engine::Object& owner, std::function<std::string()> build, std::string saveKey) {
    auto job = std::make_shared<Job>();
    job->kind = Job::Kind::Save;
    job->key = std::move(saveKey);
    job->build = std::move(build);
    // Queued before the routine starts, so FinishPending can reach the job even if no further
    // frame comes.
    m_pending.push_back(job);
    engine::Runtime::Current().Routines().Start(owner, RunJob(job), "DoSaveData");
}

void PlayerPrfsCore::DoBackUp(const engine::Object& owner, std::string backUpKey, std::string saveKey,
                              std::function<void(std::string_view json)> parses) {
    auto job = std::make_shared<Job>();
    job->kind = Job::Kind::BackUp;
    job->key = std::move(backUpKey);
    job->sourceKey = std::move(saveKey);
    job->parses = std::move(parses);
    m_pending.push_back(job);
    engine::Runtime::Current().Routines().Start(owner, RunJob(job), "DoBackUp");
}

// The job is taken by value so that the coroutine frame shares ownership across its waits, even
// after Forget has dropped the queue's reference.
engine::Routine PlayerPrfsCore::RunJob(std::shared_ptr<Job> job) {
    for (int step = 0; step < 2; ++step) {
        co_await engine::NextFrame{};
        if (job->finished) co_return;  // finished early by a quit
        Advance(*job);
    }
}

void PlayerPrfsCore::Advance(Job& job) {
    const int step = job.stepsDone++;
    if (job.kind == Job::Kind::Save) {
        if (step == 0) {
            // Built here rather than at the request, so a builder that refers to live data picks
            // up changes made in between.
            job.text = job.build();
            return;
        }
        if (job.text.empty()) {
            engine::Log().error("写入的数据有误，无法写入");
        } else {
            Store().SetString(job.key, job.text);
        }
    } else {
        if (step == 0) {
            const auto stored = Store().GetString(job.sourceKey);
            if (!stored) {
                job.finished = true;
                Forget(job);
                return;
            }
            // Held until the next step, so a save that lands on the source key in between does not
            // alter what is backed up.
            job.text = *stored;
            job.decoded = GetReadData(job.text);
            return;
        }
        if (!job.decoded.empty()) {
            try {
                // A throw here skips the write below, leaving the previous backup in place.
                job.parses(job.decoded);
                SaveBackUpData(job.text, job.key);
            } catch (const std::exception& error) {
                engine::Log().error("解析数据出现错误  备份数据失败{}", error.what());
            }
        }
    }
    job.finished = true;
    Forget(job);
}

void PlayerPrfsCore::Forget(const Job& job) {
    std::erase_if(m_pending, [&job](const auto& pending) { return pending.get() == &job; });
}

void PlayerPrfsCore::FinishPending() {
    // A job may start another as it finishes; those are finished too, after it.
    while (!m_pending.empty()) {
        // This copy keeps the job alive while Advance erases it from the queue, which is also what
        // lets the outer loop end.
        auto job = m_pending.front();
        while (!job->finished) Advance(*job);
    }
    // What the disk would not take so far gets its last chance.
    if (auto* keeping = engine::StoreKeeping::Of(Store()); keeping && !keeping->Flush())
        engine::Log().error("存档未能写入磁盘：{} 项仍只在内存中", keeping->Unsaved());
}

void PlayerPrfsCore::SaveBackUpData(const std::string& saveData, const std::string& key) {
    Store().SetString(key, saveData);
}

bool PlayerPrfsCore::ReadBackUpData(const std::string& backUpKey, const std::string& saveKey) {
    const auto backUp = Store().GetString(backUpKey);
    // An empty backup counts as none, so the text under saveKey is not overwritten with nothing.
    if (!backUp || backUp->empty()) return false;
    Store().SetString(saveKey, *backUp);
    return true;
}
