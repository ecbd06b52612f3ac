object Form1: TForm1
  Left = 396
  Top = 156
  BorderStyle = bsSingle
  Caption = ' ルナパ　２００２'
  ClientHeight = 331
  ClientWidth = 300
  Color = clBtnFace
  Font.Charset = SHIFTJIS_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'ＭＳ Ｐゴシック'
  Font.Style = []
  Icon.Data = {@ICON_DATA@}
  OldCreateOrder = False
  Position = poDesktopCenter
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 12
  object Bevel1: TBevel
    Left = 5
    Top = 220
    Width = 290
    Height = 80
    Shape = bsFrame
  end
  object label: TLabel
    Left = 16
    Top = 229
    Width = 4
    Height = 13
    Font.Charset = SHIFTJIS_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'ＭＳ Ｐゴシック'
    Font.Style = []
    ParentFont = False
  end
  object Panel1: TPanel
    Left = 5
    Top = 5
    Width = 290
    Height = 210
    AccessibleDescription = 'Space と Enter はここでは何もしません。Tab キーでボタンに戻ります'
    Color = clAqua
    TabOrder = 0
    object title: TImage
      AccessibleName = 'ルナパ２００２：茶トラの子猫と、毛糸玉にじゃれる白黒の猫'
      Left = 5
      Top = 5
      Width = 280
      Height = 200
      Hint = '楽しい、楽しい、ルナパだよ～'
      ParentShowHint = False
      Picture.Data = {@TITLE_PICTURE@}
      ShowHint = True
    end
    object Image1: TImage
      AccessibleName = '爆吉：こちらを見つめる縞模様の猫の顔'
      Left = 5
      Top = 5
      Width = 280
      Height = 200
      Hint = 'まこちゃん♀(アメリカンショートヘアー)'
      ParentShowHint = False
      Picture.Data = {@IMAGE1_PICTURE@}
      ShowHint = True
      Visible = False
    end
    object Image2: TImage
      AccessibleName = 'ラブ大吉：寄り添って眠る灰色と白の猫'
      Left = 5
      Top = 5
      Width = 280
      Height = 200
      Hint = 'ぽんた♂＆みるく♀(雑種とチンチラシルバー)'
      ParentShowHint = False
      Picture.Data = {@IMAGE2_PICTURE@}
      ShowHint = True
      Visible = False
    end
    object Image3: TImage
      AccessibleName = '爆吉：毛糸玉のそばで首をかしげる白と縞模様の子猫'
      Left = 5
      Top = 5
      Width = 280
      Height = 200
      Hint = 'ミック'
      ParentShowHint = False
      Picture.Data = {@IMAGE3_PICTURE@}
      ShowHint = True
      Visible = False
    end
    object Image4: TImage
      AccessibleName = '中吉：台に前足をかけた子猫の白黒写真'
      Left = 5
      Top = 5
      Width = 280
      Height = 200
      Hint = 'ちび'
      ParentShowHint = False
      Picture.Data = {@IMAGE4_PICTURE@}
      ShowHint = True
      Visible = False
    end
    object Image5: TImage
      AccessibleName = 'ほんわか吉：毛糸玉を抱えて寝転ぶ猫'
      Left = 5
      Top = 5
      Width = 280
      Height = 200
      Hint = '父ちゃん'
      ParentShowHint = False
      Picture.Data = {@IMAGE5_PICTURE@}
      ShowHint = True
      Visible = False
    end
    object Image6: TImage
      AccessibleName = '大吉：方眼の前を歩く猫の古い写真'
      Left = 5
      Top = 5
      Width = 280
      Height = 200
      Hint = 'モルダー'
      ParentShowHint = False
      Picture.Data = {@IMAGE6_PICTURE@}
      ShowHint = True
      Visible = False
    end
    object Image7: TImage
      AccessibleName = '寿吉：板に前足をかけてこちらを見る茶トラの子猫'
      Left = 5
      Top = 5
      Width = 280
      Height = 200
      Hint = 'スカリー'
      ParentShowHint = False
      Picture.Data = {@IMAGE7_PICTURE@}
      ShowHint = True
      Visible = False
    end
    object Image8: TImage
      AccessibleName = '凶：猫はおらず、ピンクの地に青い大きな文字だけ'
      Left = 5
      Top = 5
      Width = 280
      Height = 200
      Picture.Data = {@IMAGE8_PICTURE@}
      Visible = False
    end
  end
  object Button1: TButton
    Left = 104
    Top = 304
    Width = 95
    Height = 25
    Caption = 'おみくじを引く'
    TabOrder = 1
    OnClick = Button1Click
  end
end
