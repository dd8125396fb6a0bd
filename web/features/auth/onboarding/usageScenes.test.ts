import { describe, expect, it } from 'vitest'
import { previewSceneTags, storedScenes, toggleUsageScene } from './usageScenes'

describe('toggleUsageScene', () => {
  it.each([
    ['adds a scene', [], 'work', ['work']],
    ['removes a selected scene', ['work', 'life'], 'work', ['life']],
    ['custom replaces the selection', ['work', 'life'], 'custom', ['custom']],
    ['another scene removes custom', ['custom'], 'work', ['work']],
    ['a third scene changes nothing', ['study', 'work'], 'life', ['study', 'work']],
    ['custom can be pressed off', ['custom'], 'custom', []],
  ])('%s', (_name, selected, id, expected) => {
    expect(toggleUsageScene(selected, id)).toEqual(expected)
  })
})

describe('previewSceneTags', () => {
  it.each([
    ['shared tags appear once, in scene order', ['work', 'life'], ['学习'],
      [['工作', false], ['项目', false], ['会议', false], ['沟通', false], ['学习', true], ['运动', false], ['娱乐', false], ['休息', false]],
      '上午九点到十点开项目会'],
    ['scene order, not selection order', ['life', 'study'], [],
      [['上课', false], ['自习', false], ['刷题', false], ['阅读', false], ['休息', false], ['工作', false], ['学习', false], ['运动', false], ['娱乐', false]],
      '晚饭后散步三十分钟'],
    ['custom adds nothing', ['custom'], ['工作'], [], '今天读了半小时书'],
    ['nothing selected', [], [], [], '今天读了半小时书'],
  ])('%s', (_name, selected, userTags, tags, example) => {
    const preview = previewSceneTags(selected, userTags)
    expect(preview.tags.map((t) => [t.name, t.existing])).toEqual(tags)
    expect(preview.example).toBe(example)
  })
})

describe('storedScenes', () => {
  it.each([
    [null, []],
    [{ current: { scenes: ['work', 'pets', 7] } }, ['work']],
    [{ current: { scenes: 'work' } }, []],
  ])('%j', (profile, expected) => {
    expect(storedScenes(profile as never)).toEqual(expected)
  })
})
