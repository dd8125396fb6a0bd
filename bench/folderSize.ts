import { readdirSync, statSync } from 'node:fs'
import { join } from 'node:path'

/** Bytes and number of the files under a folder, at any depth. */
export function folderSize(dir: string): { bytes: number; files: number } {
  const files = readdirSync(dir, { withFileTypes: true, recursive: true }).filter((e) => e.isFile())
  return { bytes: files.reduce((sum, e) => sum + statSync(join(e.parentPath, e.name)).size, 0), files: files.length }
}
