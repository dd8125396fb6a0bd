/*
 * Turns the JSON arguments of a dialog command into the options its dialog needs, or into an error
 * text. Both parsers read their fields through one arg_reader, which keeps hold of a rejection
 * while reading goes on, and ask it for an error once at the end. Options are therefore returned
 * only if the reader reports none.
 */
#include "dialog_options.hpp"

#include "policy/arg_reader.hpp"

namespace velquora::shell {

namespace {

// An empty list passes; anything that is not a list fails.
bool all_strings(const nlohmann::json &list) {
  if (!list.is_array()) return false;
  for (const auto &item : list) {
    if (!item.is_string()) return false;
  }
  return true;
}

std::vector<platform::file_filter> read_filters(policy::arg_reader &reader) {
  std::vector<platform::file_filter> filters;
  // Filters may be left out, which gives an empty list and no error.
  const auto *list = reader.optional("filters");
  if (!list) return filters;
  constexpr std::string_view shape = "expected a list of {name, extensions: [string]}";
  if (!list->is_array()) {
    reader.reject("filters", shape);
    return filters;
  }
  for (const auto &item : *list) {
    const auto name = item.is_object() ? item.find("name") : nlohmann::json::const_iterator{};
    const auto extensions = item.is_object() ? item.find("extensions") : nlohmann::json::const_iterator{};
    // The object test must come first: for any other value the iterators above belong to no
    // container and must not be compared with end().
    if (!item.is_object() || name == item.end() || !name->is_string() || extensions == item.end() ||
        !all_strings(*extensions)) {
      reader.reject("filters", shape);
      // One bad entry discards the good ones read before it.
      return {};
    }
    filters.push_back({name->get<std::string>(), extensions->get<std::vector<std::string>>()});
  }
  return filters;
}

}  // namespace

// The variant holds the error text instead of the options when an argument is refused.
// default_title is used only when no title is given.
std::variant<platform::file_dialog_options, std::string> parse_file_dialog_options(const nlohmann::json &args,
                                                                                   std::string_view command,
                                                                                   std::string default_title) {
  policy::arg_reader reader{args, command};
  platform::file_dialog_options options;
  options.title = reader.optional_string("title").value_or(std::move(default_title));
  options.default_path = reader.optional_string("defaultPath");
  options.filters = read_filters(reader);
  options.multiple = reader.optional_bool("multiple", false);
  options.directory = reader.optional_bool("directory", false);
  if (reader.error()) return *reader.error();
  return options;
}

std::variant<platform::message_options, std::string> parse_message_options(const nlohmann::json &args,
                                                                           std::string_view command,
                                                                           platform::message_buttons buttons,
                                                                           std::string default_title) {
  policy::arg_reader reader{args, command};
  platform::message_options options;
  options.message = reader.required_string("message");
  options.title = reader.optional_string("title").value_or(std::move(default_title));
  // The buttons come from the calling code, not from the page's arguments.
  options.buttons = buttons;
  // A missing kind counts as "info", which leaves the kind that message_options starts with.
  const auto kind = reader.optional_string("kind").value_or("info");
  if (kind == "warning") {
    options.kind = platform::message_kind::warning;
  } else if (kind == "error") {
    options.kind = platform::message_kind::error;
  } else if (kind != "info") {
    reader.reject("kind", "expected \"info\", \"warning\" or \"error\"");
  }
  if (reader.error()) return *reader.error();
  return options;
}

}  // namespace velquora::shell
