// CPU time (user + system) so far of the WebKit web processes under a shell process, read from /proc.
import { readFileSync } from 'node:fs'
import { processTree } from './processTreeRss'

const TICKS = 100 // USER_HZ on Linux

export function webProcessCpuSeconds(root: number): number {
  let ticks = 0
  for (const pid of processTree(root)) {
    let stat: string
    try {
      stat = readFileSync(`/proc/${pid}/stat`, 'utf8')
    } catch {
      continue
    }
    // The kernel cuts the name at 15 characters.
    const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'))
    if (!name.startsWith('WebKitWebProces')) continue
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ')
    ticks += Number(fields[11]) + Number(fields[12])
  }
  return ticks / TICKS
}
