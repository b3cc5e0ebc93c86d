#!/usr/bin/env python3
"""Turns Thrift IDL into the C++ message classes. src/protocol/README.md describes the result.

Usage: generate_messages.py THRIFT_COMPILER OUTPUT_FOLDER IDL_FILE...

A file is rewritten only when its text changes, so that an edit of one domain recompiles only that domain's users.
"""

import subprocess
import sys
import tempfile
from pathlib import Path
from xml.etree import ElementTree

BANNER = "// Generated from the Thrift IDL by tools/generate_messages.py. Do not edit.\n"
SCALARS = {"bool": "bool", "i8": "quint8", "i16": "qint16", "i32": "qint32", "i64": "qint64", "double": "double",
           "string": "QString", "binary": "QByteArray"}


def annotation(element, key):
    found = element.find(f"annotation[@key='{key}']")
    return None if found is None else found.get("value")


def includes(headers):
    return [f'#include "{header}"' for header in sorted(set(headers))] + [""]


class Domain:
    """One IDL file. Its types go into its `cpp` namespace, or into the global one when it names none."""

    def __init__(self, document, domains):
        self.name = document.get("name")
        namespace = document.find("namespace[@name='cpp']")
        self.namespace = "" if namespace is None else namespace.get("value").replace(".", "::")
        self.imports = [include.get("name") for include in document.findall("include")]
        self.enums = document.findall("enum")
        self.structs = document.findall("struct")
        self.methods = document.findall("service/method")
        self.domains = domains

    def qualified(self, name):
        return f"::{self.namespace}::{name}" if self.namespace else f"::{name}"

    def enclosed(self, lines):
        if not self.namespace:
            return lines
        return [f"namespace {self.namespace} {{", "", *lines, f"}} // namespace {self.namespace}", ""]

    def cpp_type(self, element):
        kind = element.get("type")
        if kind == "list":
            return f"QList<{self.cpp_type(element.find('elemType'))}>"
        if kind == "map":
            return f"QMap<{self.cpp_type(element.find('keyType'))}, {self.cpp_type(element.find('valueType'))}>"
        if kind != "id":
            return SCALARS[kind]
        owner, name = self.domains[element.get("type-module")], element.get("type-id")
        is_record = any(struct.get("name") == name for struct in owner.structs)
        return f"std::shared_ptr<{owner.qualified(name)}>" if is_record else owner.qualified(name)

    def records(self):
        """The names of this domain's structs that other structs hold."""
        return {element.get("type-id") for domain in self.domains.values() for struct in domain.structs
                for element in struct.iter() if element.get("type-module") == self.name}

    def declarations(self):
        records = self.records()
        lines = [f"enum class {enum.get('name')} : qint32;" for enum in self.enums]
        for struct in self.structs:
            name = struct.get("name")
            lines.append(f"struct {name};")
            if name in records:
                lines.append(f"using {name}Ptr = std::shared_ptr<{name}>;")
        return lines + [""]

    def enum_definition(self, enum):
        name = enum.get("name")
        lines = []
        if not annotation(enum, "declared_in"):
            members = [f"    {member.get('name')} = {member.get('value')}," for member in enum.findall("member")]
            lines = [f"enum class {name} : qint32 {{", *members, "};"]
        return lines + [f"std::span<const ::ThPacket::Enumerator> enumerators({name});", ""]

    def request_traits(self, name):
        methods = [method for method in self.methods if method.find("arg").get("type-id") == name]
        if not methods:
            return []
        return [f"    using Answer = {methods[0].find('returns').get('type-id', 'void')};",
                f"    static constexpr auto packetType = ::PacketType::{self.name};",
                f"    static constexpr auto operation = ::Operator::{methods[0].get('name')};"]

    def struct_definition(self, struct):
        name = struct.get("name")
        fields = [f"    ::ThPacket::Field<{self.cpp_type(field)}> {field.get('name')};"
                  for field in struct.findall("field")]
        return [f"struct {name} : ::ThPacket::MessageOf<{name}> {{", *self.request_traits(name),
                "    static const ::ThPacket::MessageInfo staticInfo;", *fields, "};", ""]

    def header(self):
        headers = [f"protocol/{name}.h" for name in self.imports]
        headers += filter(None, (annotation(enum, "declared_in") for enum in self.enums))
        headers += ["protocol/Enum.h"] if self.enums else []
        headers += ["protocol/Field.h", "protocol/Message.h"] if self.structs else []
        headers += ["protocol/Operator.h"] if self.methods else []
        body = self.declarations()
        for enum in self.enums:
            body += self.enum_definition(enum)
        for struct in self.structs:
            body += self.struct_definition(struct)
        return ["#pragma once", "", *includes(headers), *self.enclosed(body)]

    def enum_table(self, enum):
        name = enum.get("name")
        members = [(member.get("name"), member.get("value")) for member in enum.findall("member")]
        checks = [f"static_assert(static_cast<qint32>({name}::{member}) == {value});" for member, value in members]
        return [*(checks if annotation(enum, "declared_in") else []),
                f"std::span<const ::ThPacket::Enumerator> enumerators({name}) {{",
                "    static constexpr ::ThPacket::Enumerator all[] = {",
                *(f'        {{{value}, "{member}"}},' for member, value in members),
                "    };", "    return all;", "}", ""]

    def struct_table(self, struct):
        name = struct.get("name")
        fields = sorted(struct.findall("field"), key=lambda field: int(field.get("field-id")))
        rows = [f'    ::ThPacket::describeField<&{name}::{field.get("name")}>({field.get("field-id")}, '
                f'"{field.get("name")}", {"true" if annotation(field, "secret") else "false"}),' for field in fields]
        lines = [f"static constexpr ::ThPacket::FieldInfo fieldsOf{name}[] = {{", *rows, "};"] if rows else []
        table = f"fieldsOf{name}" if rows else "{}"
        return lines + [f"constinit const ::ThPacket::MessageInfo {name}::staticInfo{{"
                        f'"{name}", {table}, ::ThPacket::createMessage<{name}>}};', ""]

    def source(self):
        body = []
        for enum in self.enums:
            body += self.enum_table(enum)
        for struct in self.structs:
            body += self.struct_table(struct)
        return [*includes([f"protocol/{self.name}.h", "protocol/Codec.h"]), *self.enclosed(body)]

    def info_address(self, element):
        name = element.get("type-id")
        return f"&{self.qualified(name)}::staticInfo" if name else "nullptr"


def forward_header(domains):
    lines = ["#pragma once", "", "#include <QtGlobal>", "", "#include <memory>", "",
             "namespace ThPacket {", "class Message;", "}", ""]
    for domain in domains:
        lines += domain.enclosed(domain.declarations())
    return lines


def catalogue_source(domains):
    messages = [f"        &{domain.qualified(struct.get('name'))}::staticInfo,"
                for domain in domains for struct in domain.structs]
    operations = [f"        {{PacketType::{domain.name}, Operator::{method.get('name')}, "
                  f"{domain.info_address(method.find('arg'))}, {domain.info_address(method.find('returns'))}}},"
                  for domain in domains for method in domain.methods]
    return [*includes(["protocol/Catalogue.h", *(f"protocol/{domain.name}.h" for domain in domains)]),
            "std::span<const ThPacket::MessageInfo* const> ThPacket::messages() {",
            "    static constexpr const MessageInfo* all[] = {", *messages, "    };", "    return all;", "}", "",
            "std::span<const ThPacket::Operation> ThPacket::operations() {",
            "    static constexpr Operation all[] = {", *operations, "    };", "    return all;", "}", ""]


def read_domains(compiler, idl_files):
    domains = {}
    with tempfile.TemporaryDirectory() as folder:
        for idl in map(Path, idl_files):
            subprocess.run([compiler, "-nowarn", "--gen", "xml:no_namespaces", "-out", folder, idl], check=True)
            document = ElementTree.parse(Path(folder, f"{idl.stem}.xml")).find("document")
            domains[idl.stem] = Domain(document, domains)
    return list(domains.values())


def write_if_changed(path, lines):
    text = BANNER + "\n".join(lines)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main(compiler, output, *idl_files):
    folder = Path(output)
    folder.mkdir(parents=True, exist_ok=True)
    domains = read_domains(compiler, idl_files)
    for domain in domains:
        write_if_changed(folder / f"{domain.name}.h", domain.header())
        write_if_changed(folder / f"{domain.name}.cpp", domain.source())
    write_if_changed(folder / "Forward.h", forward_header(domains))
    write_if_changed(folder / "CatalogueTables.cpp", catalogue_source(domains))


if __name__ == "__main__":
    main(*sys.argv[1:])
