// Any bytes as what the game server sends down the link, cut into reads of any size: the frame reader
// gives each whole frame once and in order or refuses a length that is no frame of this link, and every
// text it gives is read as a message and its body as the rank lists read it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "online/link/data_package.h"
#include "online/link/message_text.h"
#include "online/ranklist/ranklist_reply.h"

namespace {

void ReadAsReplies(const std::vector<std::string>& texts) {
    for (const auto& text : texts) {
        const auto message = online::ReadServerMessage(text);
        if (!message) continue;
        (void)online::ReplyAccepted(message->body);
        if (const auto list = online::ReadRankingList(message->body)) {
            for (const auto& row : list->ranklist) (void)row.name.size();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte sets the size of the reads, so frames end inside reads and across them.
    const std::size_t readSize = 1 + data[0] % 64;
    const std::vector<std::uint8_t> bytes(data + 1, data + size);

    online::FrameReader reader;
    std::vector<std::string> texts;
    for (std::size_t at = 0; at < bytes.size(); at += readSize) {
        const auto end = bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), at + readSize));
        const std::vector<std::uint8_t> read(bytes.begin() + static_cast<std::ptrdiff_t>(at), end);
        if (reader.Feed(read, texts) == online::FrameReader::Result::BadLength) {
            const auto length = reader.BadLengthSeen();
            if (length >= static_cast<std::int64_t>(online::kFrameHeaderSize) &&
                length <= static_cast<std::int64_t>(online::kMaxFrameSize))
                std::abort();  // a length of this link refused
            if (reader.Buffered() != 0) std::abort();
        }
        if (reader.Buffered() >= online::kMaxFrameSize) std::abort();  // a frame held past its largest size
    }
    ReadAsReplies(texts);

    // Each text the reader gave comes back the same when framed again, in one read.
    std::vector<std::uint8_t> framed;
    for (const auto& text : texts) {
        if (text.size() + online::kFrameHeaderSize > online::kMaxFrameSize) std::abort();
        const auto frame = online::GetDataPackage(text);
        framed.insert(framed.end(), frame.begin(), frame.end());
    }
    online::FrameReader again;
    std::vector<std::string> back;
    if (again.Feed(framed, back) != online::FrameReader::Result::Ok || back != texts) std::abort();
    return 0;
}
