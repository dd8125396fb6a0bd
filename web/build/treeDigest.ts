// Reproducible SHA-256 digests of source trees: the same files give the same digest on every machine.
import { createHash } from 'node:crypto'
import { readFileSync, readdirSync, statSync } from 'node:fs'
import { join, relative, sep } from 'node:path'

function filesUnder(path: string): string[] {
  if (statSync(path).isFile()) return [path]
  return readdirSync(path, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath, entry.name))
}

/**
 * Over each file in byte order of its path relative to `root` ("/" as separator): the path, a NUL, the
 * content's length in decimal, a NUL, the content. Length-prefixed, so no two trees hash the same stream.
 */
export function treeDigest(root: string, paths: readonly string[]): string {
  const files = paths.flatMap((path) => filesUnder(join(root, path)))
    .map((file) => ({ file, name: relative(root, file).split(sep).join('/') }))
    .sort((a, b) => (Buffer.compare(Buffer.from(a.name), Buffer.from(b.name))))
  const hash = createHash('sha256')
  for (const { file, name } of files) {
    const content = readFileSync(file)
    hash.update(`${name}\0${content.length}\0`)
    hash.update(content)
  }
  return hash.digest('hex')
}
