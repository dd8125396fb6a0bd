import { describe, expect, it } from 'vitest'
import { focusSceneList, focusSceneOf } from './focusSceneList'
import { buildSceneMarkup, nextAuroraFilterId, withAuroraFilterId } from './sceneMarkup'

const count = (markup: string, cls: string) => markup.split(`class="fs-${cls}"`).length - 1

describe('the scene list', () => {
  it('holds the fourteen scenes in order, paper for an unknown id', () => {
    expect(focusSceneList.map((s) => s.id)).toEqual([
      'paper', 'mist', 'sakura', 'dune', 'default', 'ocean', 'deep', 'aurora', 'forest', 'golden', 'rose', 'cyberpunk', 'dusk', 'rain',
    ])
    expect(focusSceneOf('nebula').id).toBe('paper')
    expect(buildSceneMarkup('nebula', false)).toBe(buildSceneMarkup('paper', false))
  })
})

describe('buildSceneMarkup', () => {
  it('gives the same markup on every call', () => {
    for (const scene of focusSceneList) {
      for (const dark of [false, true]) expect(buildSceneMarkup(scene.id, dark)).toBe(buildSceneMarkup(scene.id, dark))
    }
  })

  it('draws paper dark only for a dark interface, other scenes whatever the interface', () => {
    expect(buildSceneMarkup('paper', true)).not.toBe(buildSceneMarkup('paper', false))
    expect(buildSceneMarkup('paper', true)).toContain('color-mix(in srgb, var(--bv-liquid-home-accent')
    expect(buildSceneMarkup('paper', false)).toContain('var(--bv-palette-glow-1,')
    expect(buildSceneMarkup('rain', true)).toBe(buildSceneMarkup('rain', false))
  })

  it.each([
    ['paper', 'mote', 14], ['mist', 'cloud', 4], ['sakura', 'petal', 16], ['dune', 'cloud', 3], ['default', 'shooting', 2],
    ['deep', 'bubble', 14], ['aurora', 'ribbon', 3], ['forest', 'firefly', 18], ['golden', 'mote', 14], ['golden', 'bokeh', 10],
    ['rose', 'bokeh', 16], ['rose', 'mote', 16], ['dusk', 'bird', 4], ['rain', 'bokeh', 18],
  ])('%s has its %s layer of %i', (scene, cls, n) => {
    expect(count(buildSceneMarkup(scene, false), cls)).toBe(n)
  })

  it('places the k-th mote by its index', () => {
    const left = [...buildSceneMarkup('paper', false).matchAll(/class="fs-mote" style="left:([\d.]+)%/g)].map((m) => Number(m[1]))
    expect(left.slice(0, 3)).toEqual([53, 6, 59])
  })

  it('grows the forest\'s pines in two rows, the cyberpunk grid in 25 rays and 9 rows', () => {
    const forest = buildSceneMarkup('forest', false)
    expect([...forest.matchAll(/<g fill="[^"]+">(.*?)<rect/g)].map((m) => m[1]!.split('<polygon').length - 1)).toEqual([30, 18])
    const grid = buildSceneMarkup('cyberpunk', false)
    expect(grid.match(/<line x1="50" y1="0"/g)).toHaveLength(25)
    const rows = [...grid.matchAll(/<line x1="0" y1="([\d.]+)"/g)].map((m) => Number(m[1]))
    expect(rows).toHaveLength(9)
    expect(rows[0]).toBeCloseTo(100 * (1 / 9) ** 2.2, 1)
    expect(rows[8]).toBe(100)
  })

  it('gives each background its own aurora filter id', () => {
    const ids = [nextAuroraFilterId(), nextAuroraFilterId()]
    expect(ids[0]).not.toBe(ids[1])
    for (const id of ids) expect(id).toMatch(/^focus-aurora-[A-Za-z0-9-]+$/)
    const markup = withAuroraFilterId(buildSceneMarkup('aurora', true), ids[0]!)
    expect(markup).toContain(`<filter id="${ids[0]}"`)
    expect(markup.match(new RegExp(`url\\(#${ids[0]}\\)`, 'g'))).toHaveLength(3)
    expect(markup).not.toMatch(/#focus-aurora\)/)
  })
})
