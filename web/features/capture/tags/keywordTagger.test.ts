import { describe, expect, it } from 'vitest'
import { KeywordTagger } from './keywordTagger'
import { recordTagList, stripTagMarks } from './tagPaths'

describe('KeywordTagger.generateTags', () => {
  it.each([
    [
      'marks, with a root the registry knows',
      '09:00 写周报 #工作/周报 #写作',
      ['工作'],
      {
        tags: ['工作', '写作'],
        hierarchicalTags: [
          { primary: '工作', secondary: '周报', full: '工作/周报' },
          { primary: '写作', full: '写作' },
        ],
        newTags: ['写作'],
      },
    ],
    [
      'a fourth level kept in full only',
      '#学习/英语/听力/精听 练习',
      [],
      {
        tags: ['学习'],
        hierarchicalTags: [{ primary: '学习', secondary: '英语', tertiary: '听力', full: '学习/英语/听力/精听' }],
        newTags: ['学习/英语/听力/精听'],
      },
    ],
    [
      'punctuation inside a mark',
      '开会，#工作，然后',
      [],
      { tags: ['工作，然后'], hierarchicalTags: [{ primary: '工作，然后', full: '工作，然后' }], newTags: ['工作，然后'] },
    ],
    [
      'a path written with an empty level',
      '#工作//会议 #工作//会议',
      ['工作/会议'],
      { tags: ['工作'], hierarchicalTags: [{ primary: '工作', secondary: '会议', full: '工作//会议' }], newTags: [] },
    ],
    [
      'registry names in registry order when there is no mark',
      '读书 学习英语',
      ['英语', '学习', '运动', '', 7],
      {
        tags: ['英语', '学习'],
        hierarchicalTags: [
          { primary: '英语', full: '英语' },
          { primary: '学习', full: '学习' },
        ],
        newTags: [],
      },
    ],
    ['registry names regardless of case', 'english class', ['English'], { tags: ['English'], hierarchicalTags: [{ primary: 'English', full: 'English' }], newTags: [] }],
    [
      'a registry path, not split',
      '复盘 工作/会议 的纪要',
      ['工作/会议'],
      { tags: ['工作/会议'], hierarchicalTags: [{ primary: '工作/会议', full: '工作/会议' }], newTags: [] },
    ],
    ['a mark that keeps the registry out', '#运动 然后学习', ['学习'], { tags: ['运动'], hierarchicalTags: [{ primary: '运动', full: '运动' }], newTags: ['运动'] }],
    ['a mark without levels', '#/', [], { tags: [], hierarchicalTags: [], newTags: [] }],
    ['a hash before a space', '#  ', ['学习'], { tags: [], hierarchicalTags: [], newTags: [] }],
    ['no marks and no registry', '随便写写', [], { tags: [], hierarchicalTags: [], newTags: [] }],
  ])('reads %s', (_name, text, registry, result) => {
    expect(KeywordTagger.generateTags(text, registry)).toEqual(result)
  })

  it('keeps at most three names and five paths, but every new tag', () => {
    const four = KeywordTagger.generateTags('#a #b #c #d')
    expect([four.tags, four.hierarchicalTags.length]).toEqual([['a', 'b', 'c'], 4])
    const six = KeywordTagger.generateTags('#a #b #c #d #e #f')
    expect([six.hierarchicalTags.map((t) => t.full), six.newTags.length]).toEqual([['a', 'b', 'c', 'd', 'e'], 6])
  })

  it('names a root once for several of its paths', () => {
    expect(KeywordTagger.generateTags('#工作/会议 #工作/周报').tags).toEqual(['工作'])
  })
})

describe('KeywordTagger.parseHierarchicalTag', () => {
  it.each([
    ['工作', { primary: '工作', full: '工作' }],
    [' 工作 / 会议 ', { primary: '工作', secondary: '会议', full: ' 工作 / 会议 ' }],
    ['/', null],
    ['  ', null],
  ])('%j', (path, tag) => {
    expect(KeywordTagger.parseHierarchicalTag(path)).toEqual(tag)
  })
})

describe('stripTagMarks', () => {
  it.each([
    ['开会  #工作/会议 讨论', '开会 讨论'],
    ['#工作', ''],
    ['开会 #工作\n\n  #学习 \n讨论\t方案', '开会\n讨论 方案'],
    ['C# 入门', 'C# 入门'],
  ])('%j becomes %j', (text, stripped) => {
    expect(stripTagMarks(text)).toBe(stripped)
  })
})

describe('recordTagList', () => {
  it.each([
    ['paths first, then flat tags no path names', { hierarchicalTags: [{ primary: '工作', secondary: '会议', full: '工作/会议' }], tags: ['工作', '学习'] }, ['工作/会议', '学习']],
    ['duplicates dropped', { hierarchicalTags: [{ primary: 'a', full: 'a' }, { primary: 'a', full: 'a' }], tags: ['b', 'b'] }, ['a', 'b']],
    ['only flat tags', { tags: ['读书'] }, ['读书']],
    ['malformed entries skipped', { hierarchicalTags: [null, { primary: 'x' }], tags: [3, '运动'] }, ['运动']],
    ['nothing', {}, []],
  ])('%s', (_name, record, list) => {
    expect(recordTagList(record)).toEqual(list)
  })
})
