"""One module per hub panel; each builds its panel's object tree with the shared kit."""
