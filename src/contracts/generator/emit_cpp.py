"""Emits the C++ of one schema: enumerations, records, field tables and operation classes."""

import emit_tables
from schema_model import SchemaError

SCALAR_CPP = {
    "text": "std::string",
    "int": "int32_t",
    "long": "int64_t",
    "float": "float",
    "double": "double",
    "bool": "bool",
    "datetime": "::VMR::Core::Utils::DateTime",
    "decimal": "double",
    "json": "::boost::json::value",
}

ZERO = {"int": " = 0", "long": " = 0", "float": " = 0", "double": " = 0", "bool": " = false", "decimal": " = 0"}

BANNER = "// Generated from the schema data by contracts_gen.py; edit the .schema file, not this one.\n"


def title(schema):
    return schema.name[:1].upper() + schema.name[1:]


def qualified(schema, name):
    """The fully qualified C++ name of an enumeration or record: fields are often named like their types."""
    if name in schema.records:
        return "::" + schema.namespace + "::" + name
    enum = schema.lookup_enum(name)
    return "::" + enum.schema.namespace + "::" + name


def element_cpp(schema, type_ref):
    if type_ref.base in SCALAR_CPP:
        return SCALAR_CPP[type_ref.base]
    return qualified(schema, type_ref.base)


def field_cpp(schema, type_ref):
    """C++ type and initialiser of a field.

    Text, records and lists keep null apart from their empty value; plain numbers, bools and enumerations
    read an absent member as zero; optional X keeps absence.
    """
    element = element_cpp(schema, type_ref)
    if type_ref.list_depth:
        inner = element
        for _ in range(type_ref.list_depth):
            inner = "std::vector<%s>" % inner
        return "std::optional<%s>" % inner, ""
    if type_ref.optional or type_ref.base in ("text",) or type_ref.base in schema.records:
        return "std::optional<%s>" % element, ""
    if type_ref.base in ZERO:
        return element, ZERO[type_ref.base]
    if type_ref.base in ("datetime", "json"):
        return element, ""
    return element, "{}"


def emit_enums_header(schema):
    out = [BANNER, "#pragma once\n\n#include <cstdint>\n\n",
           emit_tables.enum_header_includes(), "namespace %s {\n\n" % schema.namespace]
    if schema.enums:
        out.append("// Members are numbered from 0 in declaration order; Unknown marks a member name that this build\n"
                   "// does not know (never a real member, so readers can skip what carries it).\n\n")
    for enum in schema.enums.values():
        out.append("enum class %s : int32_t {\n    Unknown = -1,\n" % enum.name)
        for member in enum.members:
            out.append("    %s,\n" % member)
        out.append("};\n")
        out.append(emit_tables.enum_table(enum) + "\n")
    out.append("}  // namespace %s\n" % schema.namespace)
    out.append(emit_tables.enum_traits(schema))
    return "".join(out)


def record_header(schema, name):
    return "contracts/%s/records/%s.h" % (schema.name, name)


def operation_header(schema, op):
    return "contracts/%s/operations/%sGQL.h" % (schema.name, op.cls)


def include_lines(paths):
    return "".join('#include "%s"\n' % path for path in paths)


def record_includes(schema, record):
    """What one record's header includes: only what its fields need, so a file that uses one record
    compiles that record and the ones it holds, not the whole schema."""
    system, own, enums, held = set(), [], [], []
    for field in record.fields:
        ref = field.type
        cpp, _ = field_cpp(schema, ref)
        if cpp.startswith("std::optional<"):
            system.add("optional")
        if ref.list_depth:
            system.add("vector")
        base = ref.base
        if base == "text":
            system.add("string")
        elif base in ("int", "long"):
            system.add("cstdint")
        elif base == "json":
            system.add("boost/json/value.hpp")
        elif base == "datetime":
            if "utils/DateTime.h" not in own:
                own.append("utils/DateTime.h")
        elif base in schema.records:
            path = record_header(schema, base)
            if path not in held:
                held.append(path)
        elif base not in SCALAR_CPP:
            enum = schema.lookup_enum(base)
            path = "contracts/%s/%sEnums.h" % (enum.schema.name, title(enum.schema))
            if path not in enums:
                enums.append(path)
    std = sorted(h for h in system if "/" not in h)
    out = []
    if std:
        out.append("".join("#include <%s>\n" % h for h in std) + "\n")
    if "boost/json/value.hpp" in system:
        out.append("#include <boost/json/value.hpp>\n\n")
    out.append(include_lines(own + enums + held))
    out.append(emit_tables.record_header_includes())
    return "".join(out)


def emit_record_header(schema, record):
    out = [BANNER, "#pragma once\n\n", record_includes(schema, record), "\nnamespace %s {\n\n" % schema.namespace]
    if record.kind == "fragment":
        out.append("// Fragment on %s.\n" % record.on)
    out.append("struct %s {\n" % record.name)
    for field in record.fields:
        cpp, init = field_cpp(schema, field.type)
        out.append("    %s %s%s;\n" % (cpp, field.name, init))
    out.append("\n    bool operator==(const %s&) const = default;\n" % record.name)
    out.append(emit_tables.record_member_declaration(record.name))
    out.append("};\n\n")
    out.append("}  // namespace %s\n" % schema.namespace)
    out.append(emit_tables.record_traits_declarations(schema, [record.name]))
    return "".join(out)


def enum_headers(schema):
    paths = ["contracts/%s/%sEnums.h" % (used.name, title(used)) for used in schema.used_schemas]
    if schema.enums:
        paths.append("contracts/%s/%sEnums.h" % (schema.name, title(schema)))
    return paths


def emit_records_header(schema):
    """Every record of the schema, for the code that walks all of them; other files include the records
    they use from records/."""
    out = [BANNER, "#pragma once\n\n", include_lines(enum_headers(schema))]
    out.append(include_lines(record_header(schema, r.name) for r in schema.record_order))
    return "".join(out)


def emit_table_chunks(schema, chunks):
    t = title(schema)
    records = list(schema.declared)
    size = max(1, (len(records) + chunks - 1) // chunks)
    files = {}
    for index in range(chunks):
        part = records[index * size:(index + 1) * size]
        text = [BANNER, include_lines(record_header(schema, r.name) for r in part), emit_tables.table_includes(),
                "\n", emit_tables.record_tables(schema, part)]
        files["contracts/%s/%sTables%d.cpp" % (schema.name, t, index)] = "".join(text)
    return files


def cpp_string_literal(text):
    # Raw string literal: documents hold no ")~doc\"" sequence.
    if ')~doc"' in text:
        raise SchemaError("a document holds the raw-string delimiter")
    return 'R"~doc(%s)~doc"' % text


def bool_cpp(value):
    return "true" if value else "false"


def emit_operation_header(schema, op):
    """One operation class, with the records of its variable and its result only."""
    name = op.cls + "GQL"
    system = ["optional", "string_view"] + (["utility"] if op.variable is not None else [])
    if op.result.list_depth:
        system.append("vector")
    records = ([record_header(schema, op.variable)] if op.variable is not None else []) + \
        [record_header(schema, op.result.base)]
    header = [BANNER, "#pragma once\n\n", "".join("#include <%s>\n" % h for h in sorted(system)), "\n",
              include_lines(["contracts/OperationRequest.h"] + records), emit_tables.record_header_includes(),
              emit_tables.operation_header_includes(), "\nnamespace %s {\n\n" % schema.namespace]
    result = field_cpp(schema, op.result)[0]
    header.append("class %s {\npublic:\n" % name)
    header.append("    static const std::string_view %sDocument;\n" % op.cls)
    header.append('    static constexpr std::string_view OperationName = "%s";\n' % op.op_name)
    if op.variable is not None:
        header.append("\n    struct Variables {\n        %s Input;\n\n"
                      "        bool operator==(const Variables&) const = default;\n%s    };\n"
                      % (qualified(schema, op.variable), "    " + emit_tables.record_member_declaration("Variables")))
    header.append("\n    struct Response {\n        %s %s;\n\n"
                  "        bool operator==(const Response&) const = default;\n%s    };\n"
                  % (result, op.response_field, "    " + emit_tables.record_member_declaration("Response")))
    if op.variable is not None:
        header.append("\n    static OperationRequest<Variables> Request(Variables variables) {\n"
                      "        return OperationRequest<Variables>{%sDocument, OperationName, std::move(variables)};\n"
                      "    }\n" % op.cls)
    else:
        header.append("\n    static OperationRequest<NoVariables> Request() {\n"
                      "        return OperationRequest<NoVariables>{%sDocument, OperationName, std::nullopt};\n"
                      "    }\n" % op.cls)
    header.append("};\n\n")
    header.append("}  // namespace %s\n" % schema.namespace)
    header.append(emit_tables.nested_traits_declarations(schema, [n for n, _ in nested_of(op)]))
    return "".join(header)


def nested_of(op):
    """The records nested in an operation class, with their (member, wire name) fields."""
    name = op.cls + "GQL"
    nested = []
    if op.variable is not None:
        nested.append((name + "::Variables", [("Input", "input")]))
    nested.append((name + "::Response", [(op.response_field, op.root)]))
    return nested


def emit_operations(schema, texts, chunks):
    t = title(schema)
    # The whole schema's operations and their listing, for the code that walks all of them; other files
    # include the operations they use from operations/.
    header = [BANNER, "#pragma once\n\n#include <vector>\n\n",
              include_lines(["contracts/OperationRequest.h", "contracts/%s/%sRecords.h" % (schema.name, t)]),
              include_lines(operation_header(schema, op) for op in schema.operations),
              "\nnamespace %s {\n\n" % schema.namespace]
    source = [BANNER, '#include "contracts/%s/%sOperations.h"\n' % (schema.name, t), emit_tables.table_includes(), "\n",
              "namespace %s {\n\n" % schema.namespace]
    files = {}
    nested = []
    for op in schema.operations:
        name = op.cls + "GQL"
        files[operation_header(schema, op)] = emit_operation_header(schema, op)
        source.append("const std::string_view %s::%sDocument = %s;\n\n"
                      % (name, op.cls, cpp_string_literal(texts[(schema.name, op.cls)])))
        nested.extend((op, entry) for entry in nested_of(op))
    header.append("// Every operation class of this schema, in the order of the schema data.\n"
                  "const std::vector<OperationListing>& Operations();\n\n")
    header.append("}  // namespace %s\n" % schema.namespace)
    source.append("const std::vector<OperationListing>& Operations() {\n"
                  "    static const std::vector<OperationListing> operations = {\n")
    for op in schema.operations:
        name = op.cls + "GQL"
        source.append('        {"%s", %s::%sDocument, %s::OperationName, %s, %s, %s},\n'
                      % (op.cls, name, op.cls, name, bool_cpp(op.kind == "mutation"), bool_cpp(op.sent),
                         bool_cpp(op.variable is not None)))
    source.append("    };\n    return operations;\n}\n\n")
    source.append("}  // namespace %s\n" % schema.namespace)
    files["contracts/%s/%sOperations.h" % (schema.name, t)] = "".join(header)
    files["contracts/%s/%sOperations.cpp" % (schema.name, t)] = "".join(source)
    # The Variables and Response tables instantiate the converter for every result type: split like the
    # record tables, so no single compiler holds them all.
    size = max(1, (len(nested) + chunks - 1) // chunks)
    for index in range(chunks):
        part = nested[index * size:(index + 1) * size]
        ops = []
        for op, _ in part:
            if op not in ops:
                ops.append(op)
        text = [BANNER, include_lines(operation_header(schema, op) for op in ops), emit_tables.table_includes(),
                emit_tables.nested_tables(schema, [entry for _, entry in part])]
        files["contracts/%s/%sOperationTables%d.cpp" % (schema.name, t, index)] = "".join(text)
    return files


def emit_enums_source(schema):
    t = title(schema)
    return "".join([BANNER, '#include "contracts/%s/%sEnums.h"\n\n' % (schema.name, t),
                    emit_tables.enum_sources(schema)])


def emit(schema, texts, chunks):
    t = title(schema)
    files = {
        "contracts/%s/%sEnums.h" % (schema.name, t): emit_enums_header(schema),
        "contracts/%s/%sEnums.cpp" % (schema.name, t): emit_enums_source(schema),
        "contracts/%s/%sRecords.h" % (schema.name, t): emit_records_header(schema),
    }
    for record in schema.declared:
        files[record_header(schema, record.name)] = emit_record_header(schema, record)
    files.update(emit_table_chunks(schema, chunks))
    files.update(emit_operations(schema, texts, chunks))
    return files
