// The argument readers of the shell commands and the plug-ins, and the base64 codec that save_file reads.
#include <nlohmann/json.hpp>

#include "fuzz_check.hpp"
#include "plugins/dialog_options.hpp"
#include "plugins/fetch_request.hpp"
#include "context/base64.hpp"
#include "policy/command_args.hpp"

using namespace velquora;

namespace {

// Text that decodes must have the size predicted for it, and encoding the bytes again must give
// text of the same length that decodes to the same bytes.
void check_base64(std::string_view text) {
  const auto decoded = context::base64_decode(text);
  if (!decoded) return;
  FUZZ_CHECK(decoded->size() == context::base64_decoded_size(text));
  const std::string bytes(decoded->begin(), decoded->end());
  const std::string encoded = context::base64_encode(bytes);
  FUZZ_CHECK(encoded.size() == text.size());
  FUZZ_CHECK(context::base64_decode(encoded) == decoded);
}

// Each parser returns either its arguments or an error text, and only the form of the error is
// checked here.
template <typename T>
void rejected_or_taken(const std::variant<T, std::string> &parsed) {
  if (const auto *rejected = std::get_if<std::string>(&parsed)) FUZZ_CHECK(rejected->starts_with("invalid args `"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto text = fuzz::text_of(data, size);
  check_base64(text);
  // The false argument turns parse exceptions off, so malformed JSON comes back as a discarded
  // value and simply ends the run.
  const auto args = nlohmann::json::parse(text, nullptr, false);
  if (args.is_discarded()) return 0;

  const auto save = policy::parse_save_file_args(args);
  rejected_or_taken(save);
  if (const auto *taken = std::get_if<policy::save_file_args>(&save)) {
    FUZZ_CHECK(taken->bytes.size() <= policy::max_save_bytes);
  }
  rejected_or_taken(policy::parse_open_document_args(args));
  rejected_or_taken(shell::parse_file_dialog_options(args, "plugin:dialog|save", "保存"));
  rejected_or_taken(shell::parse_message_options(args, "plugin:dialog|ask", platform::message_buttons::yes_no, "溪笺"));
  // This reader looks at a single field, so its error is held to the full `rid` prefix, which is
  // tighter than the check in rejected_or_taken.
  const auto rid = shell::parse_request_id(args, "plugin:http|fetch_send");
  if (const auto *rejected = std::get_if<std::string>(&rid)) FUZZ_CHECK(rejected->starts_with("invalid args `rid`"));
  return 0;
}
