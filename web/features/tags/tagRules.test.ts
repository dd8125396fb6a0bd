import { describe, expect, it } from 'vitest'
import {
  ancestorsOf, buildTagTree, createCheck, flattenTree, mergeCandidates, moveProblem, moveTargets, registryPaths, renamedPath,
} from './registryTree'
import { rootHash, softTagColor } from './softTagColor'
import { groupKey, lastUsedText, rootOverlaps, sameNameGroups, tagHealth, tagState } from './tagUsageRules'

const DAY = 86_400_000
const NOW = Date.parse('2026-08-31T04:00:00Z')

describe('the registry tree', () => {
  const paths = registryPaths(['学习', '学习/英语', '学习/英语/听力', ' 工作 / 项目A ', '工作/项目A', '生活/阅读', 'a/b/c/d'])
  const all = flattenTree(buildTagTree(paths))
  const node = (path: string) => all.find((n) => n.path === path)!

  it('normalises, cuts to three levels and drops repeats', () => {
    expect(paths).toEqual(['学习', '学习/英语', '学习/英语/听力', '工作/项目A', '生活/阅读', 'a/b/c'])
    expect(buildTagTree(paths).map((n) => n.name)).toEqual(['学习', '工作', '生活', 'a'])
    expect(ancestorsOf('a/b/c')).toEqual(['a', 'a/b'])
  })

  it.each([
    ['工作 / 项目A / 开发', [], { path: '工作/项目A/开发', add: ['工作', '工作/项目A', '工作/项目A/开发'] }],
    ['a/b/c/d', [], { error: '标签最多三级' }],
    ['工作', ['工作'], { error: '“工作”已经存在' }],
    [' / ', [], null],
  ])('creating %s', (text, existing, result) => {
    expect(createCheck(text, existing)).toEqual(result)
  })

  it.each([
    ['学习', '工作/学习', false, '移动后会超过三级'],
    ['学习/英语', '工作/英语', false, null],
    ['学习', '学习/英语/学习', false, '不能移到自己的下级里'],
    ['学习/英语', '学习/英语', false, 'same'],
    ['生活/阅读', '学习/英语', false, '“学习/英语”已经存在，可以用“合并”'],
    ['生活/阅读', '学习/英语', true, null],
  ])('moving %s to %s (merge %s): %s', (from, to, merge, problem) => {
    expect(moveProblem(from, to, merge, paths)).toBe(problem)
  })

  it('renames only the last level', () => {
    expect(renamedPath('工作/项目A', '项目/B')).toBe('工作/项目B')
    expect(renamedPath('工作/项目A', ' 项目A ')).toBeNull()
    expect(renamedPath('工作/项目A', '//')).toBeNull()
  })

  it('offers move targets where the subtree still fits', () => {
    expect(moveTargets(node('学习/英语'), all, paths).map((n) => n.path)).toEqual(['工作', '生活', 'a'])
    expect(moveTargets(node('学习'), all, paths).map((n) => n.path)).toEqual([])
  })

  it('puts same names first among the merge candidates, never an ancestor or descendant', () => {
    const extra = flattenTree(buildTagTree([...paths, '阅读']))
    const list = mergeCandidates(extra.find((n) => n.path === '生活/阅读')!, extra, () => 0).map((n) => n.path)
    expect(list[0]).toBe('阅读')
    expect(list).not.toContain('生活')
  })
})

describe('usage states and tidy rules', () => {
  it.each([
    [14, 'a'], [15, 's'], [90, 's'], [91, 'z'], [null, 'z'],
  ])('last used %s days ago is in state %s', (days, state) => {
    expect(tagState({ count180: 1, count365: 1, lastUsed: days === null ? 0 : NOW - (days as number) * DAY, weeks: [] }, NOW)).toBe(state)
  })

  it.each([[0, '今天'], [1, '昨天'], [29, '29 天前'], [65, '2 个月前'], [800, '2 年前']])('%i days reads %s', (days, text) => {
    expect(lastUsedText(NOW - days * DAY - 1000, NOW)).toBe(text)
  })

  it('groups same names and keys an ignored group by its paths', () => {
    const nodes = flattenTree(buildTagTree(['学习/阅读', '生活/阅读', '工作']))
    const groups = sameNameGroups(nodes)
    expect(groups.map(groupKey)).toEqual(['学习/阅读|生活/阅读'])
    expect(sameNameGroups(nodes, ['学习/阅读|生活/阅读'])).toEqual([])
  })

  it('pairs a root with a deeper node of another root of the same name', () => {
    const tree = buildTagTree(['阅读', '学习/阅读', '学习/英语'])
    expect(rootOverlaps(tree, flattenTree(tree))).toEqual([{ root: '阅读', path: '学习/阅读' }])
  })

  it('scores the health from hierarchy, use and uniqueness', () => {
    const paths = ['学习', '学习/阅读', '生活/阅读', '生活']
    const nodes = flattenTree(buildTagTree(paths))
    const h = tagHealth(paths, nodes, (p) => (p === '生活' ? 'z' : 'a'))
    expect(h).toEqual({ hierarchy: 50, stillUsed: 75, unique: 75, score: Math.round(50 * 0.3 + 75 * 0.4 + 75 * 0.3) })
  })
})

describe('softTagColor', () => {
  const palette = ['#111111', '#222222', '#333333', '#444444', '#555555']
  it.each([
    ['学习/英语', '#222222'], ['工作', '#111111'], ['生活/x', '#555555'], ['', '#fallback'],
  ])('%s gives %s', (tag, colour) => {
    expect(softTagColor(tag, '#fallback', palette)).toBe(colour)
  })
  it('hashes other roots and keeps the fallback without a palette', () => {
    expect(softTagColor('阅读', '#f', palette)).toBe(palette[rootHash('阅读') % 5])
    expect(rootHash('ab')).toBe(97 * 31 + 98)
    expect(softTagColor('学习', '#f', null)).toBe('#f')
  })
})
