"""Builds the GraphQL document text of every operation from the records.

One operation first, then every fragment that the root spread reaches through the document's own
selections, each defined once, in the schema's fixed order. The built text is read back and checked:
a document that defines a fragment nothing spreads, spreads one it does not define, or defines one twice
is refused (servers reject such documents).
"""

import re

from schema_model import SchemaError

INDENT = "    "


def selection_of(schema, op, record):
    """(wire, field) pairs the document selects for a fragment; older copies replace the record's list."""
    if record.name in op.copies:
        return op.copies[record.name]
    return [(f.wire, f) for f in record.fields]


def spread_target(schema, field):
    if field is None:
        return None
    record = schema.records.get(field.type.base)
    if record is not None and record.kind == "fragment":
        return record
    return None


def reachable(schema, op):
    root = schema.records[op.result.base]
    seen = {root.name}
    pending = [root]
    while pending:
        record = pending.pop()
        for _, field in selection_of(schema, op, record):
            target = spread_target(schema, field)
            if target is not None and target.name not in seen:
                seen.add(target.name)
                pending.append(target)
    return seen


def build(schema, op):
    lines = [""]
    header = op.kind + " " + op.op_name
    if op.variable is not None:
        header += "($input: %s%s)" % (op.variable, "" if op.variable_nullable else "!")
    lines.append(header + " {")
    argument = "(input: $input)" if op.variable is not None else ""
    lines.append(INDENT + op.root + argument + " {")
    lines.append(INDENT * 2 + "..." + op.result.base)
    lines.append(INDENT + "}")
    lines.append("}")
    used = reachable(schema, op)
    for name in schema.order:
        if name not in used:
            continue
        record = schema.records[name]
        lines.append("fragment %s on %s {" % (record.name, record.on))
        for wire, field in selection_of(schema, op, record):
            target = spread_target(schema, field)
            if target is None:
                lines.append(INDENT + wire)
            else:
                lines.append(INDENT + wire + " {")
                lines.append(INDENT * 2 + "..." + target.name)
                lines.append(INDENT + "}")
        lines.append("}")
    text = "\n".join(lines) + "\n"
    check(op, text)
    return text


def check(op, text):
    defined = re.findall(r"^fragment (\w+) on \w+ \{$", text, re.M)
    spread = set(re.findall(r"\.\.\.(\w+)", text))
    twice = sorted({name for name in defined if defined.count(name) > 1})
    if twice:
        raise SchemaError("%s: document of %s defines %s more than once" % (op.where, op.cls, twice))
    unused = sorted(set(defined) - spread)
    if unused:
        raise SchemaError("%s: document of %s defines fragments that nothing spreads: %s"
                          % (op.where, op.cls, unused))
    undefined = sorted(spread - set(defined))
    if undefined:
        raise SchemaError("%s: document of %s spreads undefined fragments: %s" % (op.where, op.cls, undefined))
