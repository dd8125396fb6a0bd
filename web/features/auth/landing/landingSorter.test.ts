import { describe, expect, it } from 'vitest'
import { formatClock } from './landingInterpreter'
import { sortNotes, splitNotes } from './landingSorter'

const shape = (text: string, locale = 'zh') =>
  sortNotes(text, locale).map((n) =>
    n.bucket === 'record' ? ['record', `${formatClock(n.block.start)}-${formatClock(n.block.end)}`, n.block.text]
      : n.bucket === 'todo' ? ['todo', n.text, n.note] : ['inbox', n.text])

describe('sortNotes', () => {
  it.each([
    ['a todo with its date phrase', '明天下午3点和客户开会', [['todo', '客户开会', '明天下午3点']]],
    ['a weekday', '周三交方案', [['todo', '交方案', '周三']]],
    ['no date phrase', '要给妈妈打电话', [['todo', '要给妈妈打电话', null]]],
    ['something to remember, without a time', '周末记得买牛奶', [['inbox', '买牛奶']]],
    ['a gift with a time is a todo', '明天8点买礼物', [['todo', '买礼物', '明天8点']]],
    ['a past marker wins over a future word', '刚才要的资料发完了 30 分钟', [['record', '18:50-19:20', '刚才要的资料发完了 30 分钟']]],
    ['English', 'remember to buy flowers; tomorrow morning call Alex', [['inbox', 'remember to buy flowers'], ['todo', 'call Alex', 'tomorrow morning']]],
  ])('%s', (_name, text, expected) => {
    expect(shape(text)).toEqual(expected)
  })

  it('starts records at 08:00 and moves the cursor past each', () => {
    expect(shape('整理房间\n洗衣服')).toEqual([['record', '08:00-08:45', '整理房间'], ['record', '08:45-09:30', '洗衣服']])
  })

  it('splits at line breaks and semicolons and drops blank lines', () => {
    expect(splitNotes('a；b\n\n  ;c ')).toEqual(['a', 'b', 'c'])
  })
})
