#include "taskText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <variant>
#include <vector>

#include "qxzrtfu/defaultAttributes.h"
#include "qxzrtfu/simulationValues.h"

namespace
{
using nQXVUNA100::tTaskKind;
using nQXZRTFU::tGroup;
using nQXZRTFU::tSavedConfiguration;
using nQXZRTFU::tSettingValue;
using nQXZRTFU::tValueType;
using tFields = std::vector<std::string>;

const char* const kTaskHeader = "qxzrtfu-task 6";
// For writeChannelText alone; readTaskText does not accept this header.
const char* const kChannelHeader = "qxzrtfu-channel 3";

const char* const kKinds[] = {"measurement", "watchdogTimer", "switchScanlist"};
// The custom attribute types, in the order of tCustomValue's alternatives.
const char* const kCustomTypes[] = {"bool", "i32", "f64", "string"};

// The order is that of the three lines in the text, and it must match the local arrays of groups
// in writeTaskText and readTaskText, which are walked with the same index.
const struct
{
    tGroup group;
    const char* key;
    const char* none;  // the keyword of the group's default
} kGroups[] = {{tGroup::timing, "timing", "onDemand"},
               {tGroup::startTrigger, "startTrigger", "none"},
               {tGroup::referenceTrigger, "referenceTrigger", "none"}};

// Printable ASCII but space and '%' stands as it is, every other unit as %XXXX; an empty
// text is a lone '%', which no escaped text can be.
std::string escaped(const std::u16string& text)
{
    static const char hex[] = "0123456789ABCDEF";
    if (text.empty()) return "%";
    std::string out;
    for (char16_t c : text)
    {
        if (c > 0x20 && c < 0x7F && c != u'%')
        {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        // Four digits, highest first: U+00E9 gives 0, 0, E, 9 and so \"%00E9\". A character
        // outside the basic plane is two units and gives two escapes.
        for (int shift = 12; shift >= 0; shift -= 4) out += hex[(c >> shift) & 0xF];
    }
    return out;
}

int hexDigit(char c)
{
    // Lower-case digits are refused, since the writer uses upper case and a text has just one
    // valid spelling.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only the escaping the writer gives: a unit it writes as itself never comes escaped.
bool unescaped(const std::string& field, std::u16string& text)
{
    text.clear();
    if (field.empty()) return false;  // an empty text is written as "%"
    if (field == "%") return true;
    for (std::size_t i = 0; i < field.size();)
    {
        const char c = field[i];
        if (c != '%')
        {
            if (c <= 0x20 || c >= 0x7F) return false;
            text += static_cast<char16_t>(c);
            ++i;
            continue;
        }
        // An escape takes five characters, the '%' and four digits; the check keeps the loop below
        // inside the field.
        if (field.size() - i < 5) return false;
        unsigned value = 0;
        for (std::size_t k = 1; k <= 4; ++k)
        {
            const int digit = hexDigit(field[i + k]);
            if (digit < 0) return false;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        text += static_cast<char16_t>(value);
        i += 5;
    }
    // Escaping again exposes needless escapes: \"%0041\" decodes to \"A\", which the writer gives
    // as \"A\", so the field is refused.
    return escaped(text) == field;
}

std::string number(double value)
{
    // 17 significant digits are enough for a finite double to read back as the same value; 0.1
    // becomes 0.10000000000000001. The longest such text, like -1.7976931348623157e+308, has 24
    // characters and fits the buffer.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Splits the text into lines, each into fields at single spaces. Every line, the last too,
// ends with '\n'.
bool split(const std::string& text, std::vector<tFields>& lines)
{
    if (text.empty() || text.back() != '\n') return false;
    // Starting with one empty field means a line has at least one: a blank line is a single empty
    // field, and two spaces in a row leave an empty field between them, which the value parsers
    // refuse.
    tFields fields(1);
    for (char c : text)
    {
        if (c == '\n')
        {
            lines.push_back(std::move(fields));
            // The vector was moved from, so it is set up again with its one empty field.
            fields.assign(1, std::string());
        }
        else if (c == ' ')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return true;
}

// Decimal as the writer gives it: no sign but '-', no leading zero, no "-0".
bool unsignedOf(const std::string& field, uint64_t limit, uint64_t& value)
{
    // The largest 64-bit value has 20 digits, so a longer field cannot fit. A lone \"0\" passes;
    // \"07\" does not.
    if (field.empty() || field.size() > 20 || (field[0] == '0' && field.size() > 1)) return false;
    value = 0;
    for (char c : field)
    {
        if (c < '0' || c > '9') return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Both checks come before the arithmetic they protect, so nothing wraps. With a limit of
        // 255, \"256\" reaches 25, which is not above 25, becomes 250, and then fails because 6
        // exceeds the 5 left.
        if (value > limit / 10) return false;
        value *= 10;
        if (digit > limit - value) return false;
        value += digit;
    }
    return true;
}

// Reads the sign apart and the digits as a magnitude. The negative side reaches one further: with
// INT32_MAX as the limit, -2147483648 is accepted and 2147483648 is not. A lone '-' leaves an
// empty magnitude and fails.
bool signedOf(const std::string& field, uint64_t positiveLimit, int64_t& value)
{
    const bool negative = !field.empty() && field[0] == '-';
    uint64_t magnitude = 0;
    if (!unsignedOf(negative ? field.substr(1) : field, positiveLimit + (negative ? 1 : 0),
                    magnitude) ||
        (negative && magnitude == 0))
        return false;
    // Negated as an unsigned number, because the magnitude of the lowest int64_t has no positive
    // int64_t counterpart.
    value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

bool i32Of(const std::string& field, int32_t& value)
{
    int64_t wide = 0;
    if (!signedOf(field, INT32_MAX, wide)) return false;
    value = static_cast<int32_t>(wide);
    return true;
}

// Exactly the text the writer gives for some double: no hexadecimal, no other spelling.
bool doubleOf(const std::string& field, double& value)
{
    // Leaves room above the 24 characters a finite double can take, and bounds the work spent on a
    // damaged field.
    if (field.empty() || field.size() > 32) return false;
    char* end = nullptr;
    value = std::strtod(field.c_str(), &end);
    // Writing the value again and comparing rejects what strtod alone would let through, such as
    // leading blanks, hexadecimal, or \"1.0\" where the writer gives \"1\".
    return end == field.c_str() + field.size() && number(value) == field;
}

template <std::size_t N>
bool oneOf(const std::string& field, const char* const (&names)[N], std::size_t& index)
{
    // On success the index is the position of the name; on failure it is left at N, outside the
    // table.
    for (index = 0; index < N; ++index)
        if (field == names[index]) return true;
    return false;
}

// The size is compared first, so line[0] is read only on a line of the expected length.
bool is(const tFields& line, const char* key, std::size_t fields)
{
    return line.size() == fields && line[0] == key;
}

// Appends the value with a leading space, so that callers can chain values without separators.
// Lists start with their length: the numbers 3 and -1 become \" 2 3 -1\", and an empty list is \"
// 0\". The type itself is not written; the reader has to know it from the setting or parameter.
void writeValue(const tSettingValue& value, std::string& out)
{
    switch (nQXZRTFU::typeOf(value))
    {
    case tValueType::i32:
        out += " " + std::to_string(std::get<int32_t>(value));
        return;
    case tValueType::u32:
        out += " " + std::to_string(std::get<uint32_t>(value));
        return;
    case tValueType::u64:
        out += " " + std::to_string(std::get<uint64_t>(value));
        return;
    case tValueType::f64:
        out += " " + number(std::get<double>(value));
        return;
    case tValueType::string:
        out += " " + escaped(std::get<std::u16string>(value));
        return;
    case tValueType::strings:
    {
        const auto& names = std::get<std::vector<std::u16string>>(value);
        out += " " + std::to_string(names.size());
        for (const std::u16string& name : names) out += " " + escaped(name);
        return;
    }
    case tValueType::i32s:
    {
        const auto& numbers = std::get<std::vector<int32_t>>(value);
        out += " " + std::to_string(numbers.size());
        for (int32_t n : numbers) out += " " + std::to_string(n);
        return;
    }
    case tValueType::f64s:
    {
        const auto& numbers = std::get<std::vector<double>>(value);
        out += " " + std::to_string(numbers.size());
        for (double n : numbers) out += " " + number(n);
        return;
    }
    case tValueType::time:
    {
        const tKQTimeAbsolute time = std::get<tKQTimeAbsolute>(value);
        // Fraction before seconds, the order in which tFieldReader takes them back.
        out += " " + std::to_string(time.fractionalSeconds) + " " + std::to_string(time.seconds);
        return;
    }
    }
}

// Reads fields of a line in turn.
class tFieldReader
{
public:
    // Keeps a reference to the fields, so the line must outlive the reader. The start must not lie
    // beyond the end of the line, because the methods subtract the position from the size without
    // a sign.
    tFieldReader(const tFields& fields, std::size_t first) : fields_(fields), next_(first) {}
    bool done() const { return next_ == fields_.size(); }

    // Takes one value of the type and moves past the fields it used. After a failure the position
    // may lie inside a list, so the caller has to give up the line.
    bool read(tValueType type, tSettingValue& value)
    {
        switch (type)
        {
        case tValueType::i32:
            return scalar<int32_t>(value, [](const std::string& f, int32_t& v) { return i32Of(f, v); });
        case tValueType::u32:
            return scalar<uint32_t>(value, [](const std::string& f, uint32_t& v) {
                uint64_t wide = 0;
                // Parsed as 64 bits against the narrower limit, so the cast below loses nothing.
                if (!unsignedOf(f, UINT32_MAX, wide)) return false;
                v = static_cast<uint32_t>(wide);
                return true;
            });
        case tValueType::u64:
            return scalar<uint64_t>(value, [](const std::string& f, uint64_t& v) {
                return unsignedOf(f, UINT64_MAX, v);
            });
        case tValueType::f64:
            return scalar<double>(value, doubleOf);
        case tValueType::string:
            return scalar<std::u16string>(value, unescaped);
        case tValueType::strings:
            return list<std::u16string>(value, unescaped);
        case tValueType::i32s:
            return list<int32_t>(value, i32Of);
        case tValueType::f64s:
            return list<double>(value, doubleOf);
        case tValueType::time:
        {
            uint64_t fraction = 0;
            int64_t seconds = 0;
            // A time needs two fields; their number is checked before either is read.
            if (fields_.size() - next_ < 2 || !unsignedOf(fields_[next_], UINT64_MAX, fraction) ||
                !signedOf(fields_[next_ + 1], INT64_MAX, seconds))
                return false;
            next_ += 2;
            value = tKQTimeAbsolute{fraction, seconds};
            return true;
        }
        }
        return false;
    }

private:
    template <class T, class Parse>
    bool scalar(tSettingValue& value, Parse parse)
    {
        T parsed{};
        // The position moves only after the parse succeeded, and the target value is left alone on
        // failure.
        if (done() || !parse(fields_[next_], parsed)) return false;
        ++next_;
        value = std::move(parsed);
        return true;
    }
    // A count no larger than the fields left, so that no damaged count allocates much.
    template <class T, class Parse>
    bool list(tSettingValue& value, Parse parse)
    {
        uint64_t count = 0;
        // The count's own field is excluded from the limit: with \"3 a b\" left there are three
        // fields, the limit is 2, and the count of 3 is refused.
        if (done() || !unsignedOf(fields_[next_], fields_.size() - next_ - 1, count)) return false;
        ++next_;
        // The count was bounded by the fields left, so the loop below needs no check for the end
        // of the line.
        std::vector<T> items(count);
        for (T& item : items)
            if (!parse(fields_[next_++], item)) return false;
        value = std::move(items);
        return true;
    }

    const tFields& fields_;
    std::size_t next_;
};

std::string configurationLine(const char* key, const char* none,
                              const tSavedConfiguration& saved)
{
    std::string out = std::string(key) + " ";
    // Without a configuration the group is at its default and the line is just key and keyword, as
    // in \"timing onDemand\".
    if (saved.configuration == nullptr) return out + none + "\n";
    out += saved.configuration->keyword;
    for (const tSettingValue& value : saved.values) writeValue(value, out);
    return out + "\n";
}

bool savedConfigurationOf(const tFields& line, tGroup group, const char* key, const char* none,
                     tSavedConfiguration& saved)
{
    if (line.size() < 2 || line[0] != key) return false;
    // Clears what the caller's object held, so that a default line leaves no configuration and no
    // values behind.
    saved = {};
    // The default keyword takes no parameters, so further fields make the line invalid.
    if (line[1] == none) return line.size() == 2;
    saved.configuration = nQXZRTFU::configurationNamed(group, line[1]);
    if (saved.configuration == nullptr) return false;
    tFieldReader reader(line, 2);
    // The configuration's own parameter list supplies the types, since the text does not name
    // them.
    for (const nQXZRTFU::tParameter& parameter : saved.configuration->parameters)
    {
        saved.values.emplace_back();
        if (!reader.read(parameter.type, saved.values.back())) return false;
    }
    // Fields left over after the last parameter make the line invalid.
    return reader.done();
}

// A set setting's line: "setting <id> <desired>"; any other state's: "attribute <id> <state>
// <desired>".
std::string changedSettingLine(const nQXZRTFU::tChangedSetting& setting)
{
    // The key \"setting\" implies the state, so it is left out; the other key spells it.
    // changedSettingOf relies on this and refuses an \"attribute\" line whose state is set.
    std::string out = setting.state == nQXZRTFU::kStateSet
                          ? "setting " + std::to_string(setting.id)
                          : "attribute " + std::to_string(setting.id) + " " +
                                std::to_string(setting.state);
    writeValue(setting.desired, out);
    return out + "\n";
}

// Gives the channel's own line first, then its changed settings, then its custom attributes.
// readTaskText expects exactly this order.
std::string channelLine(const nQXZRTFU::tSavedChannel& channel)
{
    std::string out = "channel " + channel.creation->operation + " " + escaped(channel.name) +
                      " " + escaped(channel.physicalChannel);
    for (const tSettingValue& value : channel.values) writeValue(value, out);
    out += "\n";
    for (const nQXZRTFU::tChangedSetting& setting : channel.settings)
        out += changedSettingLine(setting);
    for (const nQXZRTFU::tCustomAttribute& attribute : channel.custom.entries())
    {
        // The variant's index picks the type name, so kCustomTypes and the alternatives have to
        // stay in step.
        out += std::string("custom ") + kCustomTypes[attribute.value.index()] + " " +
               escaped(attribute.name) + " ";
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::u16string>)
                    out += escaped(value);
                else if constexpr (std::is_same_v<T, double>)
                    out += number(value);
                else
                    out += std::to_string(value);
            },
            attribute.value);
        out += "\n";
    }
    return out;
}

// A custom line of the channel: a known type, a name the channel has not had yet and one
// value of the type.
bool customAttributeOf(const tFields& line, nQXZRTFU::tSavedChannel& channel)
{
    std::size_t type = 0;
    nQXZRTFU::tCustomAttribute attribute;
    // The value may be an empty text, written as \"%\", but the name may not.
    if (!is(line, "custom", 4) || !oneOf(line[1], kCustomTypes, type) ||
        !unescaped(line[2], attribute.name) || attribute.name.empty())
        return false;
    // A repeated name is refused instead of letting the later line win, since the writer gives a
    // name once per channel.
    if (channel.custom.find(attribute.name) != nullptr) return false;
    const std::string& field = line[3];
    // The cases follow kCustomTypes; oneOf has limited the index to 0 to 3, so the default case is
    // the string.
    switch (type)
    {
    case 0:
    {
        uint64_t byte = 0;
        // The whole byte is kept, not just 0 and 1, so a stored 255 comes back as 255.
        if (!unsignedOf(field, UINT8_MAX, byte)) return false;
        attribute.value = static_cast<uint8_t>(byte);
        break;
    }
    case 1:
    {
        int32_t value = 0;
        if (!i32Of(field, value)) return false;
        attribute.value = value;
        break;
    }
    case 2:
    {
        double value = 0;
        if (!doubleOf(field, value)) return false;
        attribute.value = value;
        break;
    }
    default:
    {
        std::u16string value;
        if (!unescaped(field, value)) return false;
        attribute.value = std::move(value);
    }
    }
    channel.custom.write(attribute.name, attribute.value);
    return true;
}

// "attribute <id> <state>" with a state of 0 to 2; the field its value starts at, or 0.
std::size_t attributeHead(const tFields& line, uint64_t& id, int32_t& state)
{
    uint64_t read = 0;
    // The limit on the state is kStateDerived, the highest one. On failure the id may already have
    // been overwritten.
    if (line.size() < 3 || line[0] != "attribute" || !unsignedOf(line[1], UINT32_MAX, id) ||
        !unsignedOf(line[2], nQXZRTFU::kStateDerived, read))
        return 0;
    state = static_cast<int32_t>(read);
    // The value starts after key, identifier and state. It can never start at 0, which leaves 0
    // free to mean failure.
    return 3;
}

bool isChangedSettingLine(const tFields& line)
{
    return !line.empty() && (line[0] == "setting" || line[0] == "attribute");
}

// The settings a channel's lines may change, in the channel's order: its creation's
// parameters, what a sensor description gave it, then the settings only made after creation.
const nQXZRTFU::tChannelParameter* changeable(const nQXZRTFU::tCreation& creation, std::size_t i)
{
    // Treats three lists as one sequence. With 5 parameters and 2 described settings, index 6 is
    // the second described one and index 7 the first of the later settings. Null past the end is
    // what stops the loops of the callers.
    if (i < creation.parameters.size()) return &creation.parameters[i];
    i -= creation.parameters.size();
    if (i < creation.described.size()) return &creation.described[i];
    i -= creation.described.size();
    const auto& later = nQXZRTFU::settingsAfterCreation(creation);
    return i < later.size() ? &later[i] : nullptr;
}

// A changed setting of the channel, as changedSettingLine writes it: a setting it may change,
// after the one of the line before (the writer gives them in the channel's order, each once),
// with one value of its type.
bool changedSettingOf(const tFields& line, nQXZRTFU::tSavedChannel& channel, std::size_t& after)
{
    uint64_t id = 0;
    int32_t state = nQXZRTFU::kStateSet;
    std::size_t first = 0;
    if (line.size() >= 2 && line[0] == "setting")
        first = unsignedOf(line[1], UINT32_MAX, id) ? 2 : 0;
    else
        first = attributeHead(line, id, state);
    if (first == 0 || (first == 3 && state == nQXZRTFU::kStateSet)) return false;
    std::size_t index = after;
    while (changeable(*channel.creation, index) != nullptr &&
           changeable(*channel.creation, index)->setting != id)
        ++index;
    const nQXZRTFU::tChannelParameter* setting = changeable(*channel.creation, index);
    if (setting == nullptr) return false;
    after = index + 1;
    channel.settings.push_back({static_cast<uint32_t>(id), {}, state});
    tFieldReader reader(line, first);
    return reader.read(setting->type, channel.settings.back().desired) && reader.done();
}

// A timing attribute line: a timing or trigger setting after the one of the line before, its
// state and one value of its type.
bool timingAttributeOf(const tFields& line, std::vector<nQXZRTFU::tChangedSetting>& attributes)
{
    uint64_t id = 0;
    int32_t state = 0;
    const std::size_t first = attributeHead(line, id, state);
    if (first == 0 || (!attributes.empty() && attributes.back().id >= id)) return false;
    const nQXZRTFU::tDefaultAttribute* row = nullptr;
    for (const nQXZRTFU::tDefaultAttribute& each : nQXZRTFU::defaultAttributes())
        if (each.owner == nQXZRTFU::tDefaultOwner::timingObject && each.id == id) row = &each;
    if (row == nullptr) return false;
    attributes.push_back({static_cast<uint32_t>(id), {}, state});
    tFieldReader reader(line, first);
    return reader.read(nQXZRTFU::typeOf(row->defaultValue), attributes.back().desired) &&
           reader.done();
}

// Whether the channel's lines may carry the setting `id`.
bool isChangeable(const nQXZRTFU::tCreation& creation, uint32_t id)
{
    // Walks the same sequence as changedSettingOf, so savedChannel writes no setting that the
    // reader would refuse as unknown.
    for (std::size_t i = 0; changeable(creation, i) != nullptr; ++i)
        if (changeable(creation, i)->setting == id) return true;
    return false;
}

// Exactly what channelLine writes: a known operation and one value of its type per parameter.
bool savedChannelOf(const tFields& line, nQXZRTFU::tSavedChannel& channel)
{
    // Key, operation, name and physical channel have to be there; the operation then decides how
    // many values follow.
    if (line.size() < 4 || line[0] != "channel") return false;
    channel.creation = nQXZRTFU::creationOf(line[1]);
    if (channel.creation == nullptr || !unescaped(line[2], channel.name) ||
        !unescaped(line[3], channel.physicalChannel))
        return false;
    // Starts at the first value after those four fields. Running out of fields or having some left
    // over both fail.
    tFieldReader reader(line, 4);
    for (const nQXZRTFU::tChannelParameter& parameter : channel.creation->parameters)
    {
        channel.values.emplace_back();
        if (!reader.read(parameter.type, channel.values.back())) return false;
    }
    return reader.done();
}

// A logging path holds no NUL: configuring refuses one, so the writer never writes one.
bool pathOf(const std::string& field, std::u16string& path)
{
    // The search is needed because \"%0000\" is a valid escape and decodes to a NUL.
    return unescaped(field, path) && path.find(u'\0') == std::u16string::npos;
}
}

namespace nQXZRTFU
{
// The group's type setting selects the configuration, whose parameters tell which values to
// collect. If none matches, the pointer stays null, which is written as the group's default
// keyword.
tSavedConfiguration savedConfiguration(const tSettingStore& settings, tGroup group)
{
    tSavedConfiguration saved;
    saved.configuration = configurationOf(group, settings.i32(typeSetting(group)));
    if (saved.configuration != nullptr) saved.values = valuesOf(settings, *saved.configuration);
    return saved;
}

bool sameConfiguration(const tSavedConfiguration& a, const tSavedConfiguration& b)
{
    return a.configuration == b.configuration &&
           configurationLine("", "", a) == configurationLine("", "", b);
}

// Puts the lines in the order readTaskText consumes them: header, name, kind, three groups,
// attributes, channels, logging, saved, end. The last three close the text whatever comes before
// them, which is how the reader finds the end of the channels.
std::string writeTaskText(const tSavedTask& task)
{
    std::string out = std::string(kTaskHeader) + "\n";
    out += "name " + escaped(task.name) + "\n";
    out += std::string("kind ") + kKinds[static_cast<int>(task.kind)] + "\n";
    const tSavedConfiguration* groups[] = {&task.timing, &task.startTrigger,
                                           &task.referenceTrigger};
    for (std::size_t i = 0; i < 3; ++i)
        out += configurationLine(kGroups[i].key, kGroups[i].none, *groups[i]);
    // The state is written here even when it is set, unlike in a channel's lines, because
    // timingAttributeOf knows the \"attribute\" form alone.
    for (const tChangedSetting& setting : task.timingAttributes)
    {
        out += "attribute " + std::to_string(setting.id) + " " + std::to_string(setting.state);
        writeValue(setting.desired, out);
        out += "\n";
    }
    for (const tSavedChannel& channel : task.channels) out += channelLine(channel);
    // Mode, operation, path, group name: the reader picks these by position.
    out += "logging " + std::to_string(task.logging.mode) + " " +
           std::to_string(task.logging.operation) + " " + escaped(task.logging.filePath) + " " +
           escaped(task.logging.groupName) + "\n";
    out += "saved " + escaped(task.author);
    for (uint32_t option : task.options) out += " " + std::to_string(option);
    out += "\nend\n";
    return out;
}

bool readTaskText(const std::string& text, tSavedTask& task)
{
    std::vector<tFields> lines;
    // The header, name, kind, three configurations, logging, saved and end.
    const std::size_t fixedLines = 9;
    if (!split(text, lines) || lines.size() < fixedLines || lines[0].size() != 2 ||
        lines[0][0] + " " + lines[0][1] != kTaskHeader)
        return false;
    if (!is(lines[1], "name", 2) || !unescaped(lines[1][1], task.name) || task.name.empty())
        return false;

    std::size_t index = 0;
    if (!is(lines[2], "kind", 2) || !oneOf(lines[2][1], kKinds, index)) return false;
    task.kind = static_cast<tTaskKind>(index);

    std::size_t at = 3;
    tSavedConfiguration* groups[] = {&task.timing, &task.startTrigger, &task.referenceTrigger};
    for (std::size_t i = 0; i < 3; ++i)
        if (!savedConfigurationOf(lines[at++], kGroups[i].group, kGroups[i].key, kGroups[i].none,
                                  *groups[i]))
            return false;
    task.timingAttributes.clear();
    while (at < lines.size() - 3 && !lines[at].empty() && lines[at][0] == "attribute")
        if (!timingAttributeOf(lines[at++], task.timingAttributes)) return false;
    task.channels.clear();
    while (at < lines.size() - 3)
    {
        task.channels.emplace_back();
        if (!savedChannelOf(lines[at++], task.channels.back())) return false;
        std::size_t after = 0;
        while (at < lines.size() - 3 && isChangedSettingLine(lines[at]))
            if (!changedSettingOf(lines[at++], task.channels.back(), after)) return false;
        while (at < lines.size() - 3 && !lines[at].empty() && lines[at][0] == "custom")
            if (!customAttributeOf(lines[at++], task.channels.back())) return false;
    }

    const auto& logging = lines[at++];
    if (!is(logging, "logging", 5) || !i32Of(logging[1], task.logging.mode) ||
        !i32Of(logging[2], task.logging.operation) || !pathOf(logging[3], task.logging.filePath) ||
        !unescaped(logging[4], task.logging.groupName))
        return false;

    const auto& saved = lines[at++];
    if (!is(saved, "saved", 6) || !unescaped(saved[1], task.author)) return false;
    for (std::size_t i = 0; i < 4; ++i)
    {
        uint64_t option = 0;
        if (!unsignedOf(saved[2 + i], UINT32_MAX, option)) return false;
        task.options[i] = static_cast<uint32_t>(option);
    }
    return is(lines[at], "end", 1);
}

tSavedChannel savedChannel(const tChannel& channel)
{
    tSavedChannel saved;
    saved.creation = creationOf(channel.operation);
    saved.name = channel.name;
    saved.physicalChannel =
        std::get<std::u16string>(channel.settings.find(kChannelPhysicalChannel)->desired);
    saved.values = creationValues(channel, *saved.creation);
    // Type, physical channel and measurement are what creation made them. What creation
    // checked (the range too) is the channel line's alone, as loading creates the channel
    // through those checks again: a change its record took since (a reset) is not saved.
    for (const tSetting& setting : channel.settings.entries())
        if (setting.state != kStateUntouched && !tChannelSettings::isChecked(setting.id) &&
            isChangeable(*saved.creation, setting.id))
            saved.settings.push_back({setting.id, setting.desired, setting.state});
    saved.custom = channel.custom;
    return saved;
}

// Writes one channel with its task's name, the channel lines as in a task text, and then the full
// list of settings, untouched ones included. `options` must point to four values.
std::string writeChannelText(const tChannel& channel, const std::u16string& task,
                             const std::u16string& author, const uint32_t options[4])
{
    std::string out = std::string(kChannelHeader) + "\n";
    out += "name " + escaped(channel.name) + "\n";
    out += "task " + escaped(task) + "\n";
    out += channelLine(savedChannel(channel));
    for (const tSetting& setting : channel.settings.entries())
    {
        out += "setting " + std::to_string(setting.id) + " " + std::to_string(setting.state);
        // Default, desired and actual value follow one another, so these \"setting\" lines differ
        // from those of a task text, which carry the desired value alone.
        for (const tSettingValue* value : {&setting.defaultValue, &setting.desired, &setting.actual})
            writeValue(*value, out);
        out += "\n";
    }
    out += "saved " + escaped(author);
    for (std::size_t i = 0; i < 4; ++i) out += " " + std::to_string(options[i]);
    out += "\nend\n";
    return out;
}

// Copies units to chars as long as they are below 0x80. At the first one that is not, it returns
// false with the part before it left in `text`; control characters, NUL included, are accepted.
bool asciiOf(const char16_t* units, std::size_t count, std::string& text)
{
    text.clear();
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        if (units[i] >= 0x80) return false;
        text += static_cast<char>(units[i]);
    }
    return true;
}
}
