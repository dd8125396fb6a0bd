// The download page loader runs once on import and exports nothing.
export {}
