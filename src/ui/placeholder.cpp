// Window framework, lists, widgets and text mark-up.
