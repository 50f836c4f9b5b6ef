"""Table rows for the road's table database, built from a table layout of tests/fixtures/layouts/:
every field not named is at its default (the generator's own values would name effects, icons
and quests that do not exist)."""


class LayoutRows:
    def __init__(self, layout_path):
        self.fields, current = {}, None
        for line in open(layout_path, encoding="utf-8"):
            words = line.split()
            if words[:1] in (["table"], ["record"]):
                current = self.fields.setdefault(words[1], [])
            elif words[:1] == ["end"]:
                current = None
            elif current is not None and len(words) == 2:
                current.append(words)

    def default(self, owner, kind):
        if kind.startswith("list<"):
            return []
        if kind == "string":
            return ""
        if kind == "bool":
            return False
        nested = owner + "::" + kind
        if nested in self.fields:
            return self.row(nested, {})
        return self.row(kind, {}) if kind in self.fields else 0

    def row(self, table, values):
        """A row (or record) of `table` with `values` over the defaults."""
        record = {name: self.default(table.split("::")[0], kind) for name, kind in self.fields[table]}
        record.update(values)
        return record
