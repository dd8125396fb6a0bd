// Resident memory of a process and all its descendants (the shell's UI process and WebKit's helper processes).
import { readdirSync, readFileSync } from 'node:fs'

export interface TreeProcess { pid: number; name: string; rssKiB: number }

function read(path: string): string | null {
  try {
    return readFileSync(path, 'utf8')
  } catch {
    return null  // the process ended while the tree was read
  }
}

function parentOf(pid: number): number | null {
  const stat = read(`/proc/${pid}/stat`)
  if (!stat) return null
  // The name in brackets may hold spaces and brackets; the fields after the last ")" do not.
  return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1])
}

/** The process and every descendant alive now, the root first. */
export function processTree(root: number): number[] {
  const children = new Map<number, number[]>()
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue
    const pid = Number(entry)
    const parent = parentOf(pid)
    if (parent !== null) children.set(parent, [...(children.get(parent) ?? []), pid])
  }
  const tree: number[] = []
  const queue = [root]
  while (queue.length) {
    const pid = queue.shift()!
    tree.push(pid)
    queue.push(...(children.get(pid) ?? []))
  }
  return tree.filter((pid) => read(`/proc/${pid}/stat`) !== null)
}

export function treeRss(root: number): TreeProcess[] {
  return processTree(root).flatMap((pid) => {
    const status = read(`/proc/${pid}/status`)
    if (!status) return []
    // The status name is cut at 15 characters; the command line's first word is whole.
    const argv0 = read(`/proc/${pid}/cmdline`)?.split('\0')[0] ?? ''
    const name = argv0.slice(argv0.lastIndexOf('/') + 1) || (/^Name:\s*(.*)$/m.exec(status)?.[1] ?? '?')
    const rssKiB = Number(/^VmRSS:\s*(\d+) kB$/m.exec(status)?.[1] ?? 0)
    return [{ pid, name, rssKiB }]
  })
}
