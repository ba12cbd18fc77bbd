"""Texts in the four languages, side by side so a reviewer sees every translation of a line."""

# Language index of the profile -> short key used in the tables.
LANGUAGES = {1: "en", 2: "zhs", 3: "zht", 4: "ja"}
# File name of each language's interface table under OtherItems/.
TABLE_FILES = {1: "English", 2: "Chinese", 3: "ChineseT", 4: "Japanese"}


class T:
    """One text in English, Simplified Chinese, Traditional Chinese and Japanese."""

    __slots__ = ("en", "zhs", "zht", "ja")

    def __init__(self, en, zhs, zht, ja):
        self.en, self.zhs, self.zht, self.ja = en, zhs, zht, ja

    def get(self, language):
        return getattr(self, LANGUAGES[language])

    def format(self, **values):
        """Fills placeholders per language; each value may itself be a T or a per-language callable."""
        out = []
        for key in ("en", "zhs", "zht", "ja"):
            filled = {}
            for name, v in values.items():
                if isinstance(v, T):
                    filled[name] = getattr(v, key)
                elif callable(v):
                    filled[name] = v(key)
                else:
                    filled[name] = v
            out.append(getattr(self, key).format(**filled))
        return T(*out)

    def __repr__(self):
        return "T(%r)" % self.en
