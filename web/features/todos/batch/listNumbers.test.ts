import { describe, expect, it } from 'vitest'
import { listNumberMap } from './listNumbers'

describe('listNumberMap', () => {
  it('numbers roots from 1 and children under their parent, skipping todos without an id', () => {
    const tree = [
      { id: 7, children: [{ id: 9 }, { id: null }, { id: 3, children: [{ id: 4 }] }] },
      { id: undefined },
      { id: 2 },
    ]
    expect(Object.fromEntries(listNumberMap(tree))).toEqual({ 7: '1', 9: '1.1', 3: '1.2', 4: '1.2.1', 2: '2' })
  })
})
