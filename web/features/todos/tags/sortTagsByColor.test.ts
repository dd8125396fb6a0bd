import { describe, expect, it } from 'vitest'
import { sortTagsByColor } from './sortTagsByColor'

describe('sortTagsByColor', () => {
  it('groups tags of one colour, then orders each group by Chinese name', () => {
    // 学习 and 工作 have fixed colours; 生活 and 阅读 fall back to the brand colour.
    const tags = ['阅读', '学习/英语', '工作/项目', '生活', '工作', '学习']
    expect(sortTagsByColor(tags)).toEqual(['工作', '工作/项目', '生活', '阅读', '学习', '学习/英语'])
  })

  it('uses the user colour of the tag or its first level', () => {
    const colors = { 阅读: '#111111', '生活/做饭': '#000000' }
    expect(sortTagsByColor(['工作', '阅读/小说', '生活/做饭', '生活'], colors)).toEqual(['生活/做饭', '阅读/小说', '工作', '生活'])
  })
})
