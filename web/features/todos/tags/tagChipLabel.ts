// How a chip shows a tag path: the first level, then "/ " and the deeper levels joined by " / ".

export function tagChipParts(tag: string): { root: string; rest: string } {
  const [root = '', ...deeper] = tag.split('/')
  return { root, rest: deeper.length > 0 ? `/ ${deeper.join(' / ')}` : '' }
}
