"""Reads the schema data files into a model and checks it.

The line format is described in README.md beside this file. Every error names the file and line and
stops the build: a contract that does not resolve must never be emitted half right.
"""

import re

SCALARS = {
    "text", "int", "long", "float", "double", "bool", "datetime", "decimal", "json",
}

RECORD_KINDS = {"fragment", "input", "record"}


class SchemaError(Exception):
    pass


class TypeRef:
    """A field type: a named scalar, enumeration or record, optionally wrapped in lists and optional."""

    def __init__(self, base, optional=False, list_depth=0):
        self.base = base
        self.optional = optional
        self.list_depth = list_depth

    @staticmethod
    def parse(text, where):
        depth = 0
        while text.startswith("[") and text.endswith("]"):
            depth += 1
            text = text[1:-1]
        optional = text.endswith("?")
        if optional:
            text = text[:-1]
        if not re.fullmatch(r"[A-Za-z][A-Za-z0-9_]*", text):
            raise SchemaError("%s: malformed type '%s'" % (where, text))
        if optional and depth:
            raise SchemaError("%s: a list element cannot be optional" % where)
        return TypeRef(text, optional, depth)

    def __str__(self):
        inner = self.base + ("?" if self.optional else "")
        for _ in range(self.list_depth):
            inner = "[" + inner + "]"
        return inner


class Field:
    def __init__(self, name, type_ref, wire, where, required=False):
        self.name = name
        self.type = type_ref
        self.wire = wire
        self.where = where
        self.required = required


class Record:
    def __init__(self, kind, name, on, where):
        self.kind = kind
        self.name = name
        self.on = on
        self.where = where
        self.fields = []
        self.schema = None
        self.twin = None  # a Twin: the record of another schema whose fields this one takes

    def field(self, name):
        return next((f for f in self.fields if f.name == name), None)

    def field_by_wire(self, wire):
        return next((f for f in self.fields if f.wire == wire), None)


class Enum:
    def __init__(self, name, where):
        self.name = name
        self.where = where
        self.members = []
        self.schema = None


class Operation:
    def __init__(self, cls, kind, variable, nullable, result, sent, op_name, root, where):
        self.cls = cls
        self.kind = kind
        self.variable = variable
        self.variable_nullable = nullable
        self.result = result
        self.sent = sent
        self.op_name = op_name
        self.root = root
        self.where = where
        self.copies = {}

    @property
    def response_field(self):
        return self.root[0].upper() + self.root[1:]


class Copy:
    """An older copy of a fragment that one document carries: edits applied to the record's selection."""

    def __init__(self, operation, fragment, edits, where):
        self.operation = operation
        self.fragment = fragment
        self.edits = edits
        self.where = where


class Twin:
    """A record that takes the fields of another schema's record: `twin <Name> <schema>.<Record> edits...`.

    Record references are translated to this schema's types: a fragment to the record named after its
    schema type, any other record to the record of its own name. Edits: `-Field` drops a field,
    `Field=Name` renames one (its wire name stays), `required` marks every field required and
    `optional=A,B` exempts some of them; indented lines add fields.
    """

    def __init__(self, schema_name, record_name, edits, where):
        self.schema_name = schema_name
        self.record_name = record_name
        self.edits = edits
        self.where = where


class Schema:
    def __init__(self, path):
        self.path = path
        self.name = None
        self.namespace = None
        self.uses = []
        self.enums = {}
        self.records = {}
        self.declared = []
        self.on_exceptions = {}
        self.operations = []
        self.order = None
        self.copies = []
        self.used_schemas = []
        self.record_order = []

    def lookup_enum(self, name):
        if name in self.enums:
            return self.enums[name]
        for used in self.used_schemas:
            if name in used.enums:
                return used.enums[name]
        return None


def lower_first(name):
    return name[:1].lower() + name[1:]


def parse_file(path):
    schema = Schema(path)
    with open(path, encoding="utf-8") as handle:
        lines = handle.read().split("\n")
    current = None  # the block that indented lines continue: Record, Enum, Copy or "order"
    for number, raw in enumerate(lines, 1):
        where = "%s:%d" % (path, number)
        line = raw.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        words = line.split()
        if line[0].isspace():
            if current is None:
                raise SchemaError("%s: indented line outside a block" % where)
            if isinstance(current, Enum):
                current.members.extend(words)
            elif isinstance(current, Record):
                parse_field(current, words, where)
            elif isinstance(current, Copy):
                current.edits.extend(words)
            elif current == "order":
                schema.order.extend(words)
            continue
        current = None
        head = words[0]
        if head == "schema":
            if len(words) != 3:
                raise SchemaError("%s: expected 'schema <name> <namespace>'" % where)
            schema.name, schema.namespace = words[1], words[2]
        elif head == "use":
            schema.uses.extend(words[1:])
        elif head == "enum":
            if len(words) != 2:
                raise SchemaError("%s: expected 'enum <Name>'" % where)
            current = Enum(words[1], where)
            add_type(schema, current, schema.enums, where)
        elif head in RECORD_KINDS:
            on = None
            if len(words) == 4 and words[2] == "on":
                on = words[3]
            elif len(words) != 2:
                raise SchemaError("%s: expected '%s <Name> [on <Type>]'" % (where, head))
            if on is not None and head != "fragment":
                raise SchemaError("%s: only fragments name a schema type" % where)
            current = Record(head, words[1], on, where)
            add_type(schema, current, schema.records, where)
            schema.declared.append(current)
        elif head == "twin":
            if len(words) < 3 or "." not in words[2]:
                raise SchemaError("%s: expected 'twin <Name> <schema>.<Record> [edits]'" % where)
            source_schema, _, source_record = words[2].partition(".")
            current = Record("record", words[1], None, where)
            current.twin = Twin(source_schema, source_record, words[3:], where)
            add_type(schema, current, schema.records, where)
            schema.declared.append(current)
        elif head == "on-exception":
            if len(words) != 3:
                raise SchemaError("%s: expected 'on-exception <Fragment> <Type>'" % where)
            schema.on_exceptions[words[1]] = (words[2], where)
        elif head == "operation":
            schema.operations.append(parse_operation(words, where))
        elif head == "copy":
            if len(words) < 3:
                raise SchemaError("%s: expected 'copy <Operation> <Fragment> edits...'" % where)
            current = Copy(words[1], words[2], words[3:], where)
            schema.copies.append(current)
        elif head == "order":
            if schema.order is not None:
                raise SchemaError("%s: a second order" % where)
            schema.order = list(words[1:])
            current = "order"
        else:
            raise SchemaError("%s: unknown line '%s'" % (where, head))
    if schema.name is None:
        raise SchemaError("%s: no 'schema' line" % path)
    return schema


def add_type(schema, item, table, where):
    if item.name in schema.enums or item.name in schema.records:
        raise SchemaError("%s: '%s' is declared twice" % (where, item.name))
    item.schema = schema
    table[item.name] = item


def parse_field(record, words, where):
    if len(words) < 2:
        raise SchemaError("%s: expected '<Field> <type> [wire=<name>]'" % where)
    name, type_text = words[0], words[1]
    wire = lower_first(name)
    required = False
    for option in words[2:]:
        if option.startswith("wire="):
            wire = option[len("wire="):]
        elif option == "required":
            required = True
        else:
            raise SchemaError("%s: unknown field option '%s'" % (where, option))
    if record.field(name) is not None:
        raise SchemaError("%s: field '%s' is declared twice in %s" % (where, name, record.name))
    if record.field_by_wire(wire) is not None:
        raise SchemaError("%s: wire name '%s' is used twice in %s" % (where, wire, record.name))
    record.fields.append(Field(name, TypeRef.parse(type_text, where), wire, where, required))


def parse_operation(words, where):
    # operation <Class> <query|mutation> <Input!|Input|-> <Result|[Result]> <sent|unsent> [name=..] [root=..]
    if len(words) < 6:
        raise SchemaError("%s: expected 'operation <Class> <kind> <variable> <result> <sent|unsent>'" % where)
    cls, kind, variable, result, sent = words[1:6]
    if kind not in ("query", "mutation"):
        raise SchemaError("%s: kind must be query or mutation" % where)
    if sent not in ("sent", "unsent"):
        raise SchemaError("%s: expected sent or unsent" % where)
    nullable = False
    if variable == "-":
        variable = None
    elif variable.endswith("!"):
        variable = variable[:-1]
    else:
        nullable = True
    op_name = cls
    root = None
    for option in words[6:]:
        key, _, value = option.partition("=")
        if key == "name" and value:
            op_name = value
        elif key == "root" and value:
            root = value
        else:
            raise SchemaError("%s: unknown operation option '%s'" % (where, option))
    if root is None:
        root = lower_first(op_name)
    return Operation(cls, kind, variable, nullable, TypeRef.parse(result, where), sent == "sent", op_name,
                     root, where)


def load(paths):
    schemas = {}
    for path in paths:
        schema = parse_file(path)
        if schema.name in schemas:
            raise SchemaError("%s: schema '%s' is declared twice" % (path, schema.name))
        schemas[schema.name] = schema
    for schema in schemas.values():
        for used in schema.uses:
            if used not in schemas:
                raise SchemaError("%s: uses unknown schema '%s'" % (schema.path, used))
            if used == schema.name:
                raise SchemaError("%s: a schema cannot use itself" % schema.path)
            # Only the used schema's enumerations become visible; its records stay its own.
            schema.used_schemas.append(schemas[used])
    # Twins read the validated records of their source schemas, so the schemas without twins come first.
    plain = [s for s in schemas.values() if not any(r.twin for r in s.declared)]
    twinned = [s for s in schemas.values() if any(r.twin for r in s.declared)]
    for schema in plain:
        validate(schema)
    for schema in twinned:
        expand_twins(schema, schemas)
        validate(schema)
    return schemas


def expand_twins(schema, schemas):
    for record in schema.declared:
        twin = record.twin
        if twin is None:
            continue
        source_schema = schemas.get(twin.schema_name)
        if source_schema is None or source_schema is schema or any(r.twin for r in source_schema.declared):
            raise SchemaError("%s: twin of '%s': no such schema without twins of its own"
                              % (twin.where, twin.schema_name))
        source = source_schema.records.get(twin.record_name)
        if source is None:
            raise SchemaError("%s: schema '%s' has no record '%s'" % (twin.where, twin.schema_name, twin.record_name))
        fields = [Field(f.name, translate(source_schema, f.type), f.wire, twin.where) for f in source.fields]
        names = lambda: [f.name for f in fields]
        required, optional = False, []
        for edit in twin.edits:
            if edit == "required":
                required = True
            elif edit.startswith("optional="):
                optional.extend(n for n in edit[len("optional="):].split(",") if n)
            elif edit.startswith("-"):
                if edit[1:] not in names():
                    raise SchemaError("%s: %s has no field '%s' to drop" % (twin.where, source.name, edit[1:]))
                fields = [f for f in fields if f.name != edit[1:]]
            elif "=" in edit:
                old, new = edit.split("=", 1)
                if old not in names():
                    raise SchemaError("%s: %s has no field '%s' to rename" % (twin.where, source.name, old))
                next(f for f in fields if f.name == old).name = new
            else:
                raise SchemaError("%s: unknown twin edit '%s'" % (twin.where, edit))
        for name in optional:
            if name not in names():
                raise SchemaError("%s: %s has no field '%s' to leave optional" % (twin.where, record.name, name))
        if optional and not required:
            raise SchemaError("%s: 'optional=' needs 'required'" % twin.where)
        for field in fields:
            field.required = required and field.name not in optional
        for field in record.fields:
            if field.name in names() or field.wire in [f.wire for f in fields]:
                raise SchemaError("%s: field '%s' is declared twice in %s" % (field.where, field.name, record.name))
        record.fields = fields + record.fields


def translate(source_schema, type_ref):
    """A field type of the source schema in the twin's terms: a fragment becomes its schema type."""
    target = source_schema.records.get(type_ref.base)
    if target is None:
        return type_ref
    name = target.on if target.kind == "fragment" else target.name
    return TypeRef(name, type_ref.optional, type_ref.list_depth)


def resolve(schema, type_ref, where):
    if type_ref.base in SCALARS:
        return "scalar"
    if type_ref.base in schema.records:
        if type_ref.optional:
            raise SchemaError("%s: a record reference is already nullable; drop the '?'" % where)
        return "record"
    if schema.lookup_enum(type_ref.base) is not None:
        return "enum"
    raise SchemaError("%s: type '%s' does not resolve in schema '%s'" % (where, type_ref.base, schema.name))


def validate(schema):
    for enum in schema.enums.values():
        if not enum.members:
            raise SchemaError("%s: enumeration %s has no members" % (enum.where, enum.name))
        if len(set(enum.members)) != len(enum.members):
            raise SchemaError("%s: enumeration %s names a member twice" % (enum.where, enum.name))
    for record in schema.declared:
        for field in record.fields:
            resolve(schema, field.type, field.where)
        if record.kind == "fragment":
            if not record.name.startswith("F") or len(record.name) < 2:
                raise SchemaError("%s: a fragment record is named F<Type>" % record.where)
            rule = record.name[1:]
            on = record.on or rule
            exception = schema.on_exceptions.get(record.name)
            if on != rule and (exception is None or exception[0] != on):
                raise SchemaError("%s: fragment %s is on '%s', which breaks the naming rule and is not an "
                                  "on-exception" % (record.where, record.name, on))
            if exception is not None and exception[0] != on:
                raise SchemaError("%s: on-exception of %s says '%s' but the fragment is on '%s'"
                                  % (exception[1], record.name, exception[0], on))
            record.on = on
    for name, (_, where) in schema.on_exceptions.items():
        if name not in schema.records or schema.records[name].kind != "fragment":
            raise SchemaError("%s: on-exception names no fragment '%s'" % (where, name))
    fragments = [r.name for r in schema.declared if r.kind == "fragment"]
    if schema.order is None:
        schema.order = list(fragments)
    elif sorted(schema.order) != sorted(fragments):
        missing = sorted(set(fragments) - set(schema.order))
        extra = sorted(set(schema.order) - set(fragments))
        twice = sorted({n for n in schema.order if schema.order.count(n) > 1})
        raise SchemaError("%s: the fragment order is not a permutation of the fragments (missing %s, unknown "
                          "%s, repeated %s)" % (schema.path, missing, extra, twice))
    classes = set()
    for op in schema.operations:
        if op.cls in classes:
            raise SchemaError("%s: operation %s is declared twice" % (op.where, op.cls))
        classes.add(op.cls)
        if op.variable is not None:
            record = schema.records.get(op.variable)
            if record is None or record.kind != "input":
                raise SchemaError("%s: variable type '%s' is not an input record" % (op.where, op.variable))
        result = schema.records.get(op.result.base)
        if result is None or result.kind != "fragment" or op.result.optional or op.result.list_depth > 1:
            raise SchemaError("%s: result '%s' is not a fragment or a list of one" % (op.where, op.result))
    schema.record_order = record_order(schema)
    by_class = {op.cls: op for op in schema.operations}
    for copy in schema.copies:
        op = by_class.get(copy.operation)
        if op is None:
            raise SchemaError("%s: copy names no operation '%s'" % (copy.where, copy.operation))
        record = schema.records.get(copy.fragment)
        if record is None or record.kind != "fragment":
            raise SchemaError("%s: copy names no fragment '%s'" % (copy.where, copy.fragment))
        if copy.fragment in op.copies:
            raise SchemaError("%s: %s already has a copy of %s" % (copy.where, op.cls, copy.fragment))
        op.copies[copy.fragment] = copy_selection(record, copy)


def record_order(schema):
    """Records in an order where every record follows the ones it holds."""
    done, order, visiting = set(), [], set()

    def visit(record, chain):
        if record.name in done:
            return
        if record.name in visiting:
            raise SchemaError("%s: records hold each other in a cycle: %s" % (record.where, " > ".join(chain)))
        visiting.add(record.name)
        for field in record.fields:
            target = schema.records.get(field.type.base)
            if target is not None:
                visit(target, chain + [target.name])
        visiting.discard(record.name)
        done.add(record.name)
        order.append(record)

    for record in schema.declared:
        visit(record, [record.name])
    return order


def copy_selection(record, copy):
    """The wire names that an older copy selects, as (wire, field or None) in order."""
    selection = [(f.wire, f) for f in record.fields]
    wires = lambda: [w for w, _ in selection]
    for edit in copy.edits:
        if edit.startswith("-"):
            wire = edit[1:]
            if wire not in wires():
                raise SchemaError("%s: %s selects no '%s' to drop" % (copy.where, record.name, wire))
            selection = [s for s in selection if s[0] != wire]
        elif edit.startswith("+"):
            wire, _, after = edit[1:].partition(">")
            if not after or after not in wires():
                raise SchemaError("%s: '+%s' needs '>field' naming a selected field" % (copy.where, wire))
            index = wires().index(after) + 1
            selection.insert(index, (wire, scalar_only(record, wire, copy)))
        elif "=" in edit:
            old, new = edit.split("=", 1)
            if old not in wires():
                raise SchemaError("%s: %s selects no '%s' to replace" % (copy.where, record.name, old))
            index = wires().index(old)
            selection[index] = (new, scalar_only(record, new, copy))
        else:
            raise SchemaError("%s: unknown copy edit '%s'" % (copy.where, edit))
    return selection


def scalar_only(record, wire, copy):
    # A member the copy selects without a record field is read and dropped; only plain values qualify,
    # because a nested selection would need a fragment the record does not name.
    field = record.field_by_wire(wire)
    if field is not None:
        return field
    return None
