// The `todo1013` texts of the four languages that have no hand-written `todo1013`.
// Keys and order follow the hand-written `zh` and `en` namespaces.
export type TodoStrings = readonly [zhTW: string, es: string, ja: string, ko: string]

export const todoStringTable: Record<string, TodoStrings> = {}
