// Outline numbers of a todo tree in display order: "1", "1.2"; todos without an id get none.

export interface NumberedNode {
  id?: number | null
  children?: readonly NumberedNode[] | null
}

export function listNumberMap(tree: readonly NumberedNode[]): Map<number, string> {
  const numbers = new Map<number, string>()
  const walk = (nodes: readonly NumberedNode[], prefix: string) => {
    let position = 0
    for (const node of nodes) {
      if (node.id == null) continue
      position += 1
      const number = prefix ? `${prefix}.${position}` : String(position)
      numbers.set(node.id, number)
      if (node.children?.length) walk(node.children, number)
    }
  }
  walk(tree, '')
  return numbers
}
