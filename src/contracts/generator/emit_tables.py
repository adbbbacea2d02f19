"""Field tables and enumeration tables for the generic JSON converter of the shared utilities."""

JSON = "::VMR::Core::Utils::Json"


def enum_header_includes():
    return '#include "utils/json/EnumTable.h"\n\n'


def enum_table(enum):
    """The converter finds an enumeration's table by argument-dependent lookup beside the enumeration.

    Members travel by name; a name this build does not know reads as Unknown with one log line, so a
    new server member never fails a whole answer.
    """
    entries = ", ".join('{%s, "%s"}' % (m, m) for m in enum.members)
    return ("constexpr auto JsonEnumTable(%s) {\n    using enum %s;\n"
            "    return %s::MakeEnumTable<%s>({%s}).ByName().WithUnknown(Unknown);\n}\n"
            % (enum.name, enum.name, JSON, enum.name, entries))


def enum_traits(schema):
    return ""


def enum_sources(schema):
    return ""


def record_header_includes():
    return '#include "utils/json/RecordTable.h"\n'


def record_member_declaration(name):
    return "    static const %s::RecordTable<%s>& JsonTable();\n" % (JSON, name)


def record_traits_declarations(schema, names):
    return ""


def table_includes():
    return '#include "utils/json/Json.h"\n'


def table_definition(qualified_name, local_name, fields):
    """fields: (C++ member, declared name, wire name[, required])."""
    out = ["const %s::RecordTable<%s>& %s::JsonTable() {\n" % (JSON, qualified_name, qualified_name),
           "    static const %s::RecordTable<%s> table{%s::Rules::Contract, {\n" % (JSON, qualified_name, JSON)]
    for member, name, wire, *required in fields:
        suffix = ".Required()" if required and required[0] else ""
        out.append('        %s::Field<&%s::%s>("%s", "%s")%s,\n' % (JSON, qualified_name, member, name, wire, suffix))
    out.append("    }};\n    return table;\n}\n\n")
    return "".join(out)


def record_tables(schema, records):
    out = ["namespace %s {\n\n" % schema.namespace]
    for record in records:
        out.append(table_definition(record.name, record.name,
                                    [(f.name, f.name, f.wire, f.required) for f in record.fields]))
    out.append("}  // namespace %s\n" % schema.namespace)
    return "".join(out)


def operation_header_includes():
    return ""


def nested_traits_declarations(schema, names):
    return ""


def nested_tables(schema, nested):
    out = ["\nnamespace %s {\n\n" % schema.namespace]
    for name, fields in nested:
        out.append(table_definition(name, name, [(member, member, wire) for member, wire in fields]))
    out.append("}  // namespace %s\n" % schema.namespace)
    return "".join(out)
