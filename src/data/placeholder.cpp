// The table database lives here.
