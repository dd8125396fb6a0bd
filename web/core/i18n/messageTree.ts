/** A namespace or catalogue: nested keys down to message texts. */
export interface MessageTree {
  [key: string]: string | MessageTree
}

/** Sets `path` (keys joined by ".") in `tree`, creating the objects on the way. */
export function setAtPath(tree: MessageTree, path: string, text: string): void {
  const keys = path.split('.')
  const last = keys.pop()!
  let node = tree
  for (const key of keys) {
    const next = node[key]
    if (typeof next === 'object') node = next
    else node = node[key] = {}
  }
  node[last] = text
}

/** Every leaf of `tree` as [key path, text]. */
export function leaves(tree: MessageTree, prefix = ''): [string, string][] {
  const found: [string, string][] = []
  for (const [key, value] of Object.entries(tree)) {
    const path = prefix ? `${prefix}.${key}` : key
    if (typeof value === 'string') found.push([path, value])
    else found.push(...leaves(value, path))
  }
  return found
}
