// Resource paths, asset bundles, loading and completion processors.
