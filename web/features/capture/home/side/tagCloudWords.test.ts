import { describe, expect, it } from 'vitest'
import { CLOUD_PALETTE, cloudWordColour, tagCloudWords } from './tagCloudWords'

describe('tag cloud words', () => {
  it('counts paths and uncovered flat tags once per record, most used first', () => {
    const words = tagCloudWords([
      { tags: ['学习', '晨读'], hierarchicalTags: [{ primary: '学习', full: '学习/英语' }] },
      { tags: ['学习'], hierarchicalTags: [{ primary: '学习', full: '学习/英语' }] },
      { tags: ['运动'], hierarchicalTags: [] },
      { tags: ['运动', '运动'] },
    ])
    expect(words).toEqual([{ name: '学习/英语', value: 2 }, { name: '运动', value: 2 }, { name: '晨读', value: 1 }])
  })

  it('keeps the top 50', () => {
    const records = Array.from({ length: 60 }, (_, i) => ({ tags: [`t${i}`] }))
    expect(tagCloudWords(records)).toHaveLength(50)
  })

  it('picks accents by the word under liquid themes, else from the palette', () => {
    const accents = ['#111111', '#222222', '#333333']
    expect(cloudWordColour('学习', accents)).toBe(cloudWordColour('学习', accents))
    expect(CLOUD_PALETTE).toContain(cloudWordColour('学习', null, () => 0.5))
  })
})
