// Any text as a stored save, and as the JSON inside one: decoding and reading either refuse it as the
// save service expects, or give a record that is written and read again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/save/save_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every refused record is logged; millions of them would only fill the disk and slow each run.
    static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view json : {text, std::string_view()}) {
        std::string decoded;
        if (json.data()) {
            decoded = std::string(json);
        } else if (const auto inner = SaveText::Decode(text)) {
            decoded = inner->json;
        } else {
            continue;
        }
        LocalSelfJsonData record;
        try {
            FromSaveJson(decoded, record);
        } catch (const SaveJsonError&) {
            continue;  // the save service falls back to the backup on this
        }
        const std::string once = ToSaveJson(record);
        LocalSelfJsonData again;
        FromSaveJson(once, again);
        if (ToSaveJson(again) != once) std::abort();
    }
    return 0;
}
